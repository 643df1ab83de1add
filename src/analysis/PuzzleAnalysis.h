// A labyrinth judged as a puzzle: figures of its whole position graph, and the rating built on them.
#pragma once

#include <memory>
#include <optional>

#include "analysis/PuzzleFigures.h"
#include "analysis/Rating.h"
#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

struct PuzzleAnalysis {
    PuzzleFigures figures;
    std::optional<Rating> rating;  // nullopt when there is no escape
};

// The memory of an analysis, kept between labyrinths so that the editor and the generator, which
// analyse one board after another, pay for fresh pages only once.
class AnalysisWorkspace {
public:
    AnalysisWorkspace();
    ~AnalysisWorkspace();
    AnalysisWorkspace(AnalysisWorkspace&&) noexcept;
    AnalysisWorkspace& operator=(AnalysisWorkspace&&) noexcept;

    // Precondition: RefuseUnsolvable returned nullopt.
    PuzzleAnalysis Analyse(const Lattice& board, Dimensions dims);

private:
    struct Memory;
    std::unique_ptr<Memory> memory_;
};

// The same in a workspace of its own.
PuzzleAnalysis AnalyseLabyrinth(const Lattice& board, Dimensions dims);

}  // namespace vg
