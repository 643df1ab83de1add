// The escape from the current position: the solver run on the play board itself.
#include "solver/EscapeFromHere.h"

#include "model/PieceScans.h"
#include "solver/Solver.h"

namespace vg {

namespace {

EscapeFromHere Answer(EscapeState state, MoveList path = {}) { return {state, std::move(path), {}}; }
EscapeFromHere Refused(Message refusal) { return {EscapeState::Refused, {}, std::move(refusal)}; }

}  // namespace

std::optional<int> EscapeFromHere::Length() const {
    if (state == EscapeState::Escaped) return 0;
    if (state == EscapeState::Escapable) return path.CountMoves();
    return std::nullopt;
}

std::optional<MoveCode> EscapeFromHere::FirstMove() const {
    if (path.CountMoves() == 0) return std::nullopt;
    return path[0];
}

EscapeFromHere FindEscapeFromHere(const Lattice& labyrinth, const Lattice& position, Dimensions dims) {
    if (auto refusal = RefuseUnsolvable(labyrinth, dims)) return Refused(std::move(*refusal));
    const auto hero = FindLast(position, dims, CellHero, ScanArea::WholeGrid);
    if (!hero) return Answer(EscapeState::Caught);
    // Only the exit lets the hero onto the ring, and no piece ever leaves it again.
    if (!IsInterior(dims, *hero)) return Answer(EscapeState::Escaped);
    if (auto refusal = RefuseUnsolvable(position, dims)) return Refused(std::move(*refusal));
    SolverOutcome outcome = SolveBoard(position, dims);
    if (!outcome.escaped) return Answer(EscapeState::Trapped);
    return Answer(EscapeState::Escapable, std::move(outcome.path));
}

}  // namespace vg
