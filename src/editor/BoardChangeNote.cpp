// Mirrors keep the escape; a turn does not, as the monster tries the horizontal step first, and a resize may drop
// what no longer fits.
#include "editor/BoardChangeNote.h"

#include <array>
#include <cstdint>
#include <optional>

#include "solver/Solver.h"

namespace vg {

namespace {

// Compares the boards before and after an edit, first by escape and rating, then by which pieces
// vanished. PuzzleOf boils each board down to two numbers or to nothing, and BoardChangeNote
// chooses the message from the pair. Both boards are analysed in turn in the caller's workspace.
struct Puzzle {
    std::int64_t escape;
    int tenths;
};

std::optional<Puzzle> PuzzleOf(const ShapedBoard& shaped, AnalysisWorkspace& workspace) {
    // Nothing comes back both for a refused board and for one without a rating; the caller asks
    // RefuseUnsolvable again to tell them apart.
    if (RefuseUnsolvable(shaped.board, shaped.dims)) return std::nullopt;
    const PuzzleAnalysis analysis = workspace.Analyse(shaped.board, shaped.dims);
    if (!analysis.rating) return std::nullopt;
    return Puzzle{*analysis.figures.escape, analysis.rating->tenths};
}

constexpr std::array<std::pair<CellCode, MessageId>, 3> Dropped{{
    {CellHero, MessageId::EditDroppedHero},
    {CellMonster, MessageId::EditDroppedMonster},
    {CellExit, MessageId::EditDroppedExit},
}};

}  // namespace

std::vector<Message> BoardChangeNote(MessageId edit, const ShapedBoard& before, const ShapedBoard& after,
                                     AnalysisWorkspace& workspace) {
    std::vector<Message> parts;
    const std::optional<Puzzle> from = PuzzleOf(before, workspace);
    const std::optional<Puzzle> to = PuzzleOf(after, workspace);
    // Either figure is enough: an escape still at 12 with tenths going from 34 to 36 is reported.
    if (from && to && (from->escape != to->escape || from->tenths != to->tenths)) {
        parts.push_back(Message{MessageId::EditChangedPuzzle,
                                {from->escape, to->escape, Tenths{from->tenths}, Tenths{to->tenths}},
                                {Say(edit)}});
    } else if (from && !to && !RefuseUnsolvable(after.board, after.dims)) {
        parts.push_back(Message{MessageId::EditLostEscape, {from->escape}, {Say(edit)}});
    }
    for (const auto& [piece, message] : Dropped) {
        // Only a fall to zero counts, so going from two monsters to one adds no part.
        if (CountPieces(before.board, before.dims, piece) > 0 && CountPieces(after.board, after.dims, piece) == 0) {
            parts.push_back(Say(message));
        }
    }
    return parts;
}

}  // namespace vg
