// The editor's verdict, part by part: the pieces that are not one each, or the escape and its rating.
#include "editor/EditFeedback.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vg {

namespace {

// Judges a board in two stages and wraps the findings in a single verdict. WrongPieces counts
// first, and a wrong count ends the matter without any analysis. Only a board with one of each
// piece is analysed for its escape, the number of equal escapes and the rating.
struct PieceName {
    CellCode code;
    MessageId none;
    MessageId several;
};

// The order here is the order in which the verdict names the pieces.
constexpr std::array<PieceName, 3> Pieces = {{
    {CellHero, MessageId::VerdictNoHero, MessageId::VerdictHeroes},
    {CellMonster, MessageId::VerdictNoMonster, MessageId::VerdictMonsters},
    {CellExit, MessageId::VerdictNoExit, MessageId::VerdictExits},
}};

std::vector<Message> WrongPieces(const Lattice& board, Dimensions dims) {
    std::vector<Message> parts;
    for (const PieceName& piece : Pieces) {
        const int count = CountPieces(board, dims, piece.code);
        if (count == 1) continue;
        // With one hero, no monster and two exits this gives VerdictNoMonster, then VerdictExits
        // with 2.
        parts.push_back(count == 0 ? Say(piece.none) : Say(piece.several, {std::int64_t{count}}));
    }
    return parts;
}

Message Verdict(std::vector<Message> parts) { return Message{MessageId::EditVerdict, {}, std::move(parts)}; }

}  // namespace

Message EditFeedback(const Lattice& board, Dimensions dims) {
    // Lives for this one call; a caller that judges repeatedly can pass its own to the other
    // overload.
    AnalysisWorkspace workspace;
    return EditFeedback(board, dims, workspace);
}

Message EditFeedback(const Lattice& board, Dimensions dims, AnalysisWorkspace& workspace) {
    if (std::vector<Message> wrong = WrongPieces(board, dims); !wrong.empty()) return Verdict(std::move(wrong));
    const PuzzleAnalysis analysis = workspace.Analyse(board, dims);
    // The rating and the escape are dereferenced below, so a board without a rating must leave
    // here.
    if (!analysis.rating) return Verdict({Say(MessageId::VerdictNoEscape)});
    const Rating& rating = *analysis.rating;
    const PuzzleFigures& figures = analysis.figures;
    const std::int64_t escape = *figures.escape;
    const auto escapes = static_cast<std::int64_t>(figures.escapes);
    std::vector<Message> parts;
    if (figures.escapes == 1) {
        parts.push_back(Say(MessageId::VerdictOnlyEscapeIn, {escape}));
    } else {
        // Uniqueness is what a maker checks first, so the count stands beside the escape.
        parts.push_back(Say(MessageId::VerdictEscapeIn, {escape}));
        // A saturated count is only a lower bound, hence the "at least" wording.
        parts.push_back(
            Say(figures.EscapesSaturated() ? MessageId::VerdictAtLeastEqualEscapes : MessageId::VerdictEqualEscapes,
                {escapes}));
    }
    // The number travels as an argument and the band's name as a nested message, so both can be
    // rendered in the player's language.
    parts.push_back(Message{MessageId::VerdictRating, {Tenths{rating.tenths}}, {Say(BandInfo(rating.band).shown)}});
    return Verdict(std::move(parts));
}

}  // namespace vg
