// The fast analysis against the plain reference on seeded random labyrinths, every figure compared.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "AnalysisFixtures.h"
#include "RandomBoards.h"
#include "ReferenceAnalysis.h"
#include "analysis/PuzzleAnalysis.h"
#include "files/LabyrinthText.h"

namespace vg {
namespace {

constexpr std::array<double, 3> WallDensities = {0.2, 0.35, 0.5};
constexpr int MaxInterior = 8;
constexpr int Placements = 20;

// Most random placements end in a quick catch or give nothing to decide; of several on the same walls,
// the one with the most decisions, then the most positions, makes a board worth comparing.
Lattice RichestOfPlacements(std::mt19937& rng, Dimensions dims, const Lattice& walls, AnalysisWorkspace& workspace) {
    Lattice richest{};
    int richestCount = -1;
    for (int attempt = 0; attempt < Placements; ++attempt) {
        const Lattice board = test::WithRandomPieces(rng, dims, walls);
        const PuzzleFigures figures = workspace.Analyse(board, dims).figures;
        const int count = 10000 * static_cast<int>(figures.decisions.size()) + figures.positions;
        if (count > richestCount) {
            richest = board;
            richestCount = count;
        }
    }
    return richest;
}

void ExpectSameFigures(const PuzzleFigures& fast, const PuzzleFigures& slow) {
    EXPECT_EQ(fast.escape, slow.escape);
    EXPECT_EQ(fast.escapes, slow.escapes);
    EXPECT_EQ(fast.positions, slow.positions);
    EXPECT_EQ(fast.noEscapePositions, slow.noEscapePositions);
    EXPECT_EQ(fast.walk, slow.walk);
    EXPECT_EQ(fast.unreachable, slow.unreachable);
    EXPECT_EQ(fast.passes, slow.passes);
    EXPECT_EQ(fast.lookahead, slow.lookahead);
    ASSERT_EQ(fast.decisions.size(), slow.decisions.size());
    for (std::size_t i = 0; i < fast.decisions.size(); ++i) {
        SCOPED_TRACE("decision " + std::to_string(i));
        EXPECT_EQ(fast.decisions[i].step, slow.decisions[i].step);
        EXPECT_EQ(fast.decisions[i].wrongMoves, slow.decisions[i].wrongMoves);
        EXPECT_EQ(fast.decisions[i].lookahead, slow.decisions[i].lookahead);
    }
    EXPECT_EQ(fast.path, slow.path);
    EXPECT_EQ(fast.techniques, slow.techniques);
    EXPECT_EQ(fast.plainRun, slow.plainRun);
    EXPECT_EQ(fast.effort, slow.effort);
}

// Every interior size from 1 by 2 to 8 by 8 at each density, each board from a seed of its own, in
// one workspace, as the editor and the generator use it.
TEST(AnalysisDifferential, EveryFigureAgreesWithThePlainReference) {
    AnalysisWorkspace workspace;
    unsigned seed = 1;
    int withDecisions = 0;
    std::array<int, AllTechniques.size()> withTechnique{};
    for (const double density : WallDensities) {
        for (int rows = 1; rows <= MaxInterior; ++rows) {
            for (int cols = 1; cols <= MaxInterior; ++cols, ++seed) {
                if (rows * cols < 2) continue;
                std::mt19937 rng(seed);
                const Dimensions dims{rows + 2, cols + 2};
                const Lattice board = RichestOfPlacements(rng, dims, test::RandomWalls(rng, dims, density), workspace);
                SCOPED_TRACE(FormatLabyrinth(board, dims, nullptr));
                const PuzzleFigures fast = workspace.Analyse(board, dims).figures;
                ExpectSameFigures(fast, reference::AnalyseSlowly(board, dims));
                withDecisions += fast.decisions.empty() ? 0 : 1;
                for (const Technique technique : AllTechniques)
                    withTechnique[static_cast<std::size_t>(technique)] += fast.TechniqueCount(technique) > 0 ? 1 : 0;
            }
        }
    }
    EXPECT_GE(withDecisions, 80) << "the boards compared must hold decisions to compare";
    for (const Technique technique : AllTechniques)
        EXPECT_GE(withTechnique[static_cast<std::size_t>(technique)], 5) << "boards using " << TechniqueName(technique);
}

// Labyrinths made by the generator: many decisions, and lookaheads up to the horizon.
TEST(AnalysisDifferential, GeneratedPuzzlesAgreeWithThePlainReference) {
    for (const char* name : {"deep-9x9.lbr", "traps-9x9.lbr"}) {
        SCOPED_TRACE(name);
        const LabyrinthFile file = test::ReadAnalysisLabyrinth(name);
        const PuzzleFigures fast = AnalyseLabyrinth(file.board, file.dims).figures;
        EXPECT_GE(fast.decisions.size(), 8u);
        EXPECT_EQ(fast.lookahead, LookaheadHorizon);
        ExpectSameFigures(fast, reference::AnalyseSlowly(file.board, file.dims));
    }
}

}  // namespace
}  // namespace vg
