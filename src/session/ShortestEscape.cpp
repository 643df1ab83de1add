// Record Shortest Escape: the solver's escape from the starting position takes a live escape's path.
#include "session/Game.h"
#include "solver/Solver.h"
#include "texts/EnglishText.h"

namespace vg {

void Game::RecordShortestEscape() {
    if (play_.Mode() == ModeEdit) return window_.ShowMessage("Finish editing with OK first.");
    const Lattice& start = play_.StoredBoard();
    if (const auto refusal = RefuseUnsolvable(start, play_.Dims())) return window_.ShowMessage(EnglishText(*refusal));
    SolverOutcome outcome = SolveBoard(start, play_.Dims());
    if (!outcome.escaped) return window_.ShowMessage("This labyrinth has no escape.");
    const int moves = outcome.path.CountMoves();
    if (!OfferToRecord(outcome.path)) {
        window_.ShowMessage("The shortest escape takes " + std::to_string(moves) +
                            " moves; the recorded solution is not longer.");
    }
}

}  // namespace vg
