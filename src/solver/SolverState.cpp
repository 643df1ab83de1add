// The solver part of the game: its own board and the path of its last search.
#include "solver/SolverState.h"

#include "model/Boards.h"

namespace vg {

void SolverState::CopyToSolverBoard(const Lattice& lattice, Dimensions dims) {
    CopyUsedExtent(lattice, board_, dims);
    dims_ = dims;
}

SolverState::Result SolverState::SolveLabyrinth() {
    path_.ClearMoves();
    Result result;
    result.refusal = RefuseUnsolvable(board_, dims_);
    if (result.refusal) return result;
    result.outcome = SolveBoard(board_, dims_);
    path_ = result.outcome.path;
    return result;
}

}  // namespace vg
