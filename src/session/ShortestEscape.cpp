// Record Shortest Escape: the solver's escape from the starting position takes a live escape's path.
#include "session/Game.h"
#include "solver/Solver.h"

namespace vg {

Outcome Game::RecordShortestEscape() {
    return Reported([this] {
        // While editing, the board is committed first, as OK commits it.
        if (play_.Mode() == ModeEdit && !CommitEdits(EscapeQuestion::Skip, CommitUse::Play)) return;
        const Lattice& start = play_.StoredBoard();
        if (const auto refusal = RefuseUnsolvable(start, play_.Dims())) {
            return ShowMessage(*refusal);
        }
        SolverOutcome outcome = SolveBoard(start, play_.Dims());
        if (!outcome.escaped) return ShowMessage(Say(MessageId::NoEscapeAtAll));
        const int moves = outcome.path.CountMoves();
        if (!OfferToRecord(std::move(outcome.path))) {
            ShowMessage(Say(MessageId::ShortestNotLonger, {std::int64_t{moves}}));
        }
    });
}

}  // namespace vg
