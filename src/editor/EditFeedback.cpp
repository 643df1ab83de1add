#include "editor/EditFeedback.h"

#include <array>

namespace vg {

namespace {

struct PieceName {
    CellCode code;
    const char* singular;
    const char* plural;
};

constexpr std::array<PieceName, 3> Pieces = {{
    {CellHero, "hero", "heroes"},
    {CellMonster, "monster", "monsters"},
    {CellExit, "exit", "exits"},
}};

std::string WrongPieces(const Lattice& board, Dimensions dims) {
    std::string text;
    for (const PieceName& piece : Pieces) {
        const int count = CountPieces(board, dims, piece.code);
        if (count == 1) continue;
        if (!text.empty()) text += ", ";
        text += count == 0 ? std::string("no ") + piece.singular : std::to_string(count) + " " + piece.plural;
    }
    return text;
}

}  // namespace

std::string EditFeedback(const Lattice& board, Dimensions dims) {
    AnalysisWorkspace workspace;
    return EditFeedback(board, dims, workspace);
}

std::string EditFeedback(const Lattice& board, Dimensions dims, AnalysisWorkspace& workspace) {
    if (std::string wrong = WrongPieces(board, dims); !wrong.empty()) return wrong;
    const PuzzleAnalysis analysis = workspace.Analyse(board, dims);
    if (!analysis.rating) return "no escape";
    return "escape in " + std::to_string(*analysis.figures.escape) + ", rating " + RatingText(*analysis.rating);
}

}  // namespace vg
