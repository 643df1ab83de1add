// The solver's commands, which exist without a caller because the original game carries its solver unbound: the
// search from the stored board with its two boxes, the path replay, the copy to the solver board.
#include <string>

#include "session/Game.h"
#include "texts/EnglishText.h"

namespace vg {

namespace {

std::string TreeSizeText(const SolverOutcome& outcome) {
    return "Всего " + std::to_string(outcome.searchNodeCount) +
           " вершин.\nГлубина дерева=" + std::to_string(outcome.searchDepth);
}

std::string SolutionText(const SolverOutcome& outcome) {
    if (!outcome.escaped) return "Решения нет.";
    return "Решение в " + std::to_string(outcome.path.CountMoves()) + " ходов.";
}

}  // namespace

int Game::SolveLabyrinth(bool show) {
    const SolverState::Result result = solver_.SolveLabyrinth();
    if (result.refusal) {
        if (show) window_.ShowMessage(EnglishText(*result.refusal));
        return -1;
    }
    if (show) {
        window_.ShowMessage(TreeSizeText(result.outcome));
        window_.ShowMessage(SolutionText(result.outcome));
    }
    return result.outcome.escaped ? solver_.Path().CountMoves() : -1;
}

void Game::Solve1Click() {
    CopyToSolverBoard(play_.StoredBoard(), play_.Dims());
    SolveLabyrinth(true);
}

void Game::ShowSolve1Click() {
    window_.ShowMessage(std::to_string(solver_.Path().CountMoves()));
    ReplayMoves(solver_.Path());
}

void Game::Modify1Click() { CopyToSolverBoard(play_.StoredBoard(), play_.Dims()); }

}  // namespace vg
