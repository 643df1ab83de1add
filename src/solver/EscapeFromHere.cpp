#include "solver/EscapeFromHere.h"

#include "model/PieceScans.h"
#include "solver/Solver.h"

namespace vg {

namespace {

bool HeroOnTheExit(const Lattice& board, Dimensions dims) {
    if (CountPieces(board, dims, CellExit) != 0 || CountPieces(board, dims, CellHero) != 1) return false;
    const auto hero = FindLast(board, dims, CellHero, ScanArea::WholeGrid);
    return IsRingNonCorner(dims, *hero);
}

}  // namespace

EscapeFromHere FindEscapeFromHere(const Lattice& board, Dimensions dims) {
    using State = EscapeFromHere::State;
    if (HeroOnTheExit(board, dims)) return {State::Escaped, {}, {}};
    if (CountPieces(board, dims, CellHero) == 0) return {State::Caught, {}, {}};
    if (auto refusal = RefuseUnsolvable(board, dims)) return {State::Refused, {}, std::move(*refusal)};
    SolverOutcome outcome = SolveBoard(board, dims);
    if (!outcome.escaped) return {State::Trapped, {}, {}};
    return {State::Escapable, std::move(outcome.path), {}};
}

}  // namespace vg
