// The solver's commands on the game: its private board, the search with its two boxes, the path replay.
#include <string>

#include "rules/Game.h"
#include "solver/Solver.h"

namespace vg {

namespace {

// Reads the figures as the search counted them: the start is one of the nodes and one level of the
// depth.
std::string TreeSizeText(const SolverOutcome& outcome) {
    return "Всего " + std::to_string(outcome.searchNodeCount) + " вершин.\nГлубина дерева=" +
           std::to_string(outcome.searchDepth);
}

std::string SolutionText(const SolverOutcome& outcome) {
    if (!outcome.escaped) return "Решения нет.";
    return "Решение в " + std::to_string(outcome.path.CountMoves()) + " ходов.";
}

}  // namespace

void Game::CopyToSolverBoard(const Lattice& lattice, Dimensions dims) {
    CopyUsedExtent(lattice, solverBoard_, dims);
    solverDims_ = dims;
}

// Returns -1 both for a refused board and for one without an escape, so only the boxes tell the
// two apart. The path is cleared first, so a refusal leaves no older path for ShowSolve1Click to
// replay.
int Game::SolveLabyrinth(bool show) {
    solverPath_.ClearMoves();
    if (const auto refusal = RefuseUnsolvable(solverBoard_, solverDims_)) {
        if (show) window_.ShowMessage(*refusal);
        return -1;
    }
    SolverOutcome outcome = SolveBoard(solverBoard_, solverDims_);
    if (show) {
        window_.ShowMessage(TreeSizeText(outcome));
        window_.ShowMessage(SolutionText(outcome));
    }
    // Moved only after SolutionText has read the path; from here on the count must come from
    // solverPath_.
    solverPath_ = std::move(outcome.path);
    return outcome.escaped ? solverPath_.CountMoves() : -1;
}

void Game::Solve1Click() {
    CopyToSolverBoard(boards_.stored, boards_.dims);
    SolveLabyrinth(true);
}

// Starts no search of its own: after a refusal or a fruitless search it shows 0.
void Game::ShowSolve1Click() {
    window_.ShowMessage(std::to_string(solverPath_.CountMoves()));
    ReplayMoves(solverPath_);
}

}  // namespace vg
