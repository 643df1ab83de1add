// The lost positions are found elsewhere, on a thread of the front end's for a large board; until they come, moves go
// on unwarned, and a stored board changed by an edit makes them stale at once.
#include "session/WayOutWatch.h"

#include "model/PieceScans.h"

namespace vg {

void WayOutWatch::Know(const Lattice& stored, Dimensions dims, std::shared_ptr<const LostPositions> lost) {
    board_ = stored;
    dims_ = dims;
    lost_ = std::move(lost);
}

bool WayOutWatch::Knows(const Lattice& stored, Dimensions dims) const {
    return lost_ && dims_ == dims && board_ == stored;
}

bool WayOutWatch::Needs(const Lattice& stored, Dimensions dims) const {
    return warning_ == WayOutWarning::On && !Knows(stored, dims);
}

std::optional<bool> WayOutWatch::LostAt(const Lattice& stored, const Lattice& board, Dimensions dims) const {
    if (!Knows(stored, dims)) return std::nullopt;
    const auto hero = FindLast(board, dims, CellHero, ScanArea::Interior);
    const auto monster = FindLast(board, dims, CellMonster, ScanArea::WholeGrid);
    if (!hero || !monster) return std::nullopt;
    return lost_->Lost(*hero, *monster);
}

std::optional<Message> WayOutWatch::AfterMove(const Lattice& stored, const Lattice& board, Dimensions dims) {
    if (warning_ == WayOutWarning::Off) return std::nullopt;
    const std::optional<bool> lost = LostAt(stored, board, dims);
    if (!lost) return std::nullopt;
    if (!*lost) {
        warned_ = false;
        return std::nullopt;
    }
    if (warned_) return std::nullopt;
    warned_ = true;
    return Say(MessageId::WayOutLost, {CommandName::UndoMoveShortcut});
}

void WayOutWatch::AfterChange(const Lattice& stored, const Lattice& board, Dimensions dims) {
    if (LostAt(stored, board, dims) == false) warned_ = false;
}

}  // namespace vg
