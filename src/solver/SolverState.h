// The game's solver part: its private copy of a board, and the path of the last solve. The original game's solver
// commands use it, and nothing else does.
#pragma once

#include <optional>
#include <string>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"
#include "solver/Solver.h"

namespace vg {

class SolverState {
public:
    // Copies the used extent of the board; positions beyond it keep older values and are never read.
    void CopyToSolverBoard(const Lattice& lattice, Dimensions dims);

    // Searches the solver board. A board that cannot be searched clears the path and gives the reason;
    // otherwise the path holds the first shortest escape, or nothing when there is none.
    struct Result {
        std::optional<Message> refusal;
        SolverOutcome outcome;
    };
    Result SolveLabyrinth();

    // Kept from one solve to the next; empty before the first.
    const MoveList& Path() const { return path_; }

private:
    Lattice board_{};
    Dimensions dims_;
    MoveList path_;
};

}  // namespace vg
