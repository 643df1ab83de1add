// The techniques the first shortest escape uses, and its plain run, on small labyrinths traced by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AnalysisFixtures.h"
#include "GameFixture.h"
#include "analysis/EscapeTechniques.h"
#include "analysis/PuzzleAnalysis.h"

namespace vg {
namespace {

struct Traced {
    const char* name;
    const char* file;
    const char* path;
    std::vector<TechniqueUse> techniques;
    std::optional<int> plainRun;
    friend void PrintTo(const Traced& c, std::ostream* out) { *out << c.name; }
};

// Cells are (row, column) of the interior, from the top left.
// freeze: the hero steps up under the monster, whose step down is walled, and leaves; the step right
//   lets the monster round the wall and loses.
// held-without-choice: the monster is walled in above the hero for the whole escape, but the hero has
//   nothing else to choose while it matters; on his last cell a pass would be safe, so no race either.
// trap: the pass holds the monster above the wall; the step right first loses (a wait).
// pass-no-decision: the escape opens with a pass, but its one other move is caught at once or only
//   longer: a pass, and no wait.
// step-back: the hero steps left into the corner, away from the exit, while stepping down at once
//   loses; he then walks back over a cell he crossed, but the way down from it was only longer, not
//   lost, when he first stood there: no lure.
// forced-step-away: the first move leads away from the exit, but the step up is caught at once.
// lure: the hero steps left, away from the exit, and draws the monster into the dead end under it; he
//   comes back to his first cell and goes up, the move that was caught when he first stood there.
// race: the hero runs his walk of two to the exit; a pass first lets the monster cut him off.
// many-ways: 58 moves without a decision.
const Traced TracedCases[] = {
    {"Freeze", "freeze.lbr", "UL", {{Technique::Freeze, 0}}, 1},
    {"HeldWithoutChoice", "held-without-choice.lbr", "DD", {}, 1},
    {"Wait", "trap.lbr", "PRURUU", {{Technique::Wait, 0}}, 5},
    {"PassThatIsNoDecision", "pass-no-decision.lbr", "PRR", {}, 1},
    {"StepBack", "step-back.lbr", "LLRDRDR", {{Technique::StepBack, 1}}, 5},
    {"StepAwayThatIsNoDecision", "forced-step-away.lbr", "RULU", {}, 2},
    {"Lure", "lure.lbr", "LRUR", {{Technique::StepBack, 0}, {Technique::Lure, 2}}, 3},
    {"Race", "race.lbr", "DL", {{Technique::Race, 0}}, 1},
    {"NoDecisionAtAll", "many-ways.lbr", nullptr, {}, 58},
    {"NoEscape", "no-escape.lbr", "", {}, std::nullopt},
};

using TracedByHand = testing::TestWithParam<Traced>;

TEST_P(TracedByHand, TheEscapeUsesTheTechniquesTraced) {
    const Traced& c = GetParam();
    const LabyrinthFile file = test::ReadAnalysisLabyrinth(c.file);
    const PuzzleFigures figures = AnalyseLabyrinth(file.board, file.dims).figures;
    if (c.path != nullptr) {
        EXPECT_EQ(figures.path, test::MovesOf(c.path)) << "the escape traced";
    }
    EXPECT_EQ(figures.techniques, c.techniques);
    EXPECT_EQ(figures.plainRun, c.plainRun);
    for (const Technique technique : AllTechniques) {
        const auto uses = std::count_if(c.techniques.begin(), c.techniques.end(),
                                        [technique](const TechniqueUse& use) { return use.technique == technique; });
        EXPECT_EQ(figures.TechniqueCount(technique), uses) << TechniqueName(technique);
    }
}

INSTANTIATE_TEST_SUITE_P(Labyrinths, TracedByHand, testing::ValuesIn(TracedCases), test::CaseName);

// The plain run is the longest stretch between decisions, at either end of the escape too.
struct PlainRunCase {
    const char* name;
    std::vector<int> decisionSteps;
    int escape;
    int plainRun;
    friend void PrintTo(const PlainRunCase& c, std::ostream* out) { *out << c.name; }
};

const PlainRunCase PlainRunCases[] = {
    {"NoDecision", {}, 12, 12},        {"EveryMoveADecision", {0, 1, 2, 3}, 4, 0}, {"LongestAtTheStart", {7, 9}, 12, 7},
    {"LongestBetween", {1, 9}, 12, 7}, {"LongestAtTheEnd", {0, 2}, 12, 9},         {"OnlyTheLastMove", {11}, 12, 11},
};

using PlainRun = testing::TestWithParam<PlainRunCase>;

TEST_P(PlainRun, IsTheLongestStretchWithoutADecision) {
    const PlainRunCase& c = GetParam();
    std::vector<DecisionPoint> decisions;
    for (const int step : c.decisionSteps) decisions.push_back({step, 1, 1});
    EXPECT_EQ(LongestPlainRun(decisions, c.escape), c.plainRun);
}

INSTANTIATE_TEST_SUITE_P(Escapes, PlainRun, testing::ValuesIn(PlainRunCases), test::CaseName);

// Generated puzzles chain the techniques; the uses come in step order and fit the escape.
TEST(Techniques, ChainsOnGeneratedPuzzlesComeInStepOrder) {
    struct Chain {
        const char* file;
        std::vector<int> counts;  // in Technique's order
        int plainRun;
    };
    for (const Chain& chain :
         {Chain{"traps-9x9.lbr", {5, 0, 11, 1, 5}, 10}, Chain{"deep-9x9.lbr", {1, 0, 8, 1, 0}, 30}}) {
        SCOPED_TRACE(chain.file);
        const LabyrinthFile file = test::ReadAnalysisLabyrinth(chain.file);
        const PuzzleFigures figures = AnalyseLabyrinth(file.board, file.dims).figures;
        for (const Technique technique : AllTechniques)
            EXPECT_EQ(figures.TechniqueCount(technique), chain.counts[static_cast<std::size_t>(technique)]);
        EXPECT_EQ(figures.plainRun, chain.plainRun);
        for (std::size_t i = 1; i < figures.techniques.size(); ++i) {
            const TechniqueUse& before = figures.techniques[i - 1];
            const TechniqueUse& after = figures.techniques[i];
            EXPECT_TRUE(before.step < after.step || (before.step == after.step && before.technique < after.technique));
        }
        for (const TechniqueUse& use : figures.techniques) EXPECT_LT(use.step, *figures.escape);
    }
}

}  // namespace
}  // namespace vg
