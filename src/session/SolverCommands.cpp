// The solver's commands, which exist without a caller because the original game carries its solver unbound: the
// search from the stored board with its two boxes, the path replay, the copy to the solver board.
#include "session/Game.h"

namespace vg {

Outcome Game::SolveLabyrinth(SolverBoxes boxes) {
    return Reported([this, boxes] {
        const SolverState::Result result = solver_.SolveLabyrinth();
        if (boxes == SolverBoxes::Hidden) return;
        if (result.refusal) return ShowMessage(*result.refusal);
        ShowMessage(Say(MessageId::SolverTreeSize,
                        {std::int64_t{result.outcome.searchNodeCount}, std::int64_t{result.outcome.searchDepth}}));
        ShowMessage(result.outcome.escaped
                        ? Say(MessageId::SolverSolution, {std::int64_t{result.outcome.path.CountMoves()}})
                        : Say(MessageId::SolverNoSolution));
    });
}

Outcome Game::Solve1Click() {
    return Reported([this] {
        CopyToSolverBoard(play_.StoredBoard(), play_.Dims());
        SolveLabyrinth(SolverBoxes::Shown);
    });
}

Outcome Game::ShowSolve1Click() {
    return Reported([this] {
        ShowMessage(Say(MessageId::CountPanel, {std::int64_t{solver_.Path().CountMoves()}}));
        ReplayMoves(ReplayKind::Solution, solver_.Path());
    });
}

}  // namespace vg
