// What becomes of the solution when edits are committed: kept while it still escapes, replaced on a save by a
// shorter escape of the solver's.
#include "rules/PlayOut.h"
#include "session/Game.h"
#include "solver/Solver.h"

namespace vg {

std::optional<MoveList> Game::SolutionStillEscaping() const {
    const MoveList* solution = record_.SetAsideSolution();
    if (!solution) return std::nullopt;
    Lattice board = play_.Board();
    const PlayedMoves played = PlayMoves(board, play_.Dims(), *solution);
    if (played.end != ModeExit || played.movesPlayed != solution->CountMoves()) return std::nullopt;
    return *solution;
}

// An unchanged board brings back the record as Edit found it.
bool Game::CommitEditedBoard(ShortestEscape shortest) {
    const bool edited = play_.BoardEdited();
    std::optional<MoveList> kept = edited ? SolutionStillEscaping() : std::nullopt;
    const bool restored = record_.FinishEditing(edited);
    if (kept) record_.KeepSolution(std::move(*kept));
    play_.CommitBoard();
    if (shortest == ShortestEscape::Record) RecordShortestIfShorter();
    return restored || record_.HasSolution();
}

void Game::RecordShortestIfShorter() {
    const Lattice& start = play_.StoredBoard();
    if (RefuseUnsolvable(start, play_.Dims())) return;
    SolverOutcome found = SolveBoard(start, play_.Dims());
    if (!found.escaped) return;
    const int moves = found.path.CountMoves();
    if (record_.HasSolution() && record_.SolutionLength() <= moves) return;
    record_.KeepSolution(std::move(found.path));
    Show(SolutionRecorded{moves});
}

}  // namespace vg
