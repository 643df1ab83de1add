// Next, Previous and Continue among a folder's labyrinths, and what a start opens.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GameFixture.h"
#include "journey/LevelOrder.h"
#include "journey/StartPlan.h"

namespace vg::test {
namespace {

// Five files in name order; the one at 2 does not read.
struct Neighbour {
    const char* name;
    // An index and whether the file itself is still there. With false the index is only where the
    // file would stand, so it may equal the number of files, as in {5, false}.
    PlaceInFolder current;
    Step step;
    std::optional<std::size_t> found;
};

class Neighbours : public testing::TestWithParam<Neighbour> {};

TEST_P(Neighbours, StepOverUnreadableFilesToTheNearestInNameOrder) {
    // Readability is asked by index through this function, so the test needs no files on disk.
    const auto readable = [](std::size_t index) { return index != 2; };
    // From {1, true} Next tries 2, which does not read, and settles on 3. From {3, false} Next
    // starts at 3 itself, since the file there now is the following one, while Previous from {4,
    // false} starts at 3 in both senses of the place.
    EXPECT_EQ(NeighbourIn(5, GetParam().current, GetParam().step, readable), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Folder, Neighbours,
                         testing::Values(Neighbour{"NextOfTheFirst", {0, true}, Step::Next, 1},
                                         Neighbour{"NextOverAnUnreadableOne", {1, true}, Step::Next, 3},
                                         Neighbour{"PreviousOverAnUnreadableOne", {3, true}, Step::Previous, 1},
                                         Neighbour{"NoneAfterTheLast", {4, true}, Step::Next, std::nullopt},
                                         Neighbour{"NoneBeforeTheFirst", {0, true}, Step::Previous, std::nullopt},
                                         // A file renamed away still has its place: before the file now at that place.
                                         Neighbour{"NextOfARenamedFileIsTheOneAtItsPlace", {3, false}, Step::Next, 3},
                                         Neighbour{"PreviousOfARenamedFile", {4, false}, Step::Previous, 3},
                                         Neighbour{"NextOfARenamedLastFile", {5, false}, Step::Next, std::nullopt}),
                         CaseName);

TEST(Continue, OpensTheFirstReadableLevelNotYetEscapedFrom) {
    // Each pair says whether the file reads and whether it was escaped from. Index 0 is solved and
    // 1 does not read, so 2 is chosen ahead of 3. Unreadable files still count in the index.
    EXPECT_EQ(FirstUnsolvedIn({{true, true}, {false, false}, {true, false}, {true, false}}).level, 2u);
    // Both this choice and the next have no level; anyReadable alone tells a folder with
    // everything solved from one where nothing can be read.
    const ContinueChoice allSolved = FirstUnsolvedIn({{true, true}, {false, false}});
    EXPECT_EQ(allSolved.level, std::nullopt);
    EXPECT_TRUE(allSolved.anyReadable);
    const ContinueChoice noneReadable = FirstUnsolvedIn({{false, false}});
    EXPECT_EQ(noneReadable.level, std::nullopt);
    EXPECT_FALSE(noneReadable.anyReadable);
}

struct Start {
    const char* name;
    // In the order the cases fill them: a file was named, this is the first start, a last
    // labyrinth is kept.
    StartFacts facts;
    StartOpening opening;
};

class Starts : public testing::TestWithParam<Start> {};

TEST_P(Starts, OpenWhatTheStartAsksForAndFitAFirstStartToTheScreen) {
    const StartPlan plan = PlanStart(GetParam().facts);
    EXPECT_EQ(plan.opening, GetParam().opening);
    // Fitting and centring follow the first start alone, whatever is opened: the first case opens
    // a named file and still expects both.
    EXPECT_EQ(plan.zoomToFitScreen, GetParam().facts.firstStart);
    EXPECT_EQ(plan.centreOnScreen, GetParam().facts.firstStart);
}

// The cases fix the precedence: a named file goes before the levels window of a first start, and
// that goes before the last labyrinth, even when one is kept.
INSTANTIATE_TEST_SUITE_P(
    Facts, Starts,
    testing::Values(Start{"ANamedFileEvenAtAFirstStart", {true, true, false}, StartOpening::NamedFile},
                    Start{"ANamedFile", {true, false, true}, StartOpening::NamedFile},
                    Start{"TheLevelsWindowAtAFirstStart", {false, true, true}, StartOpening::LevelsWindow},
                    Start{"TheLastLabyrinth", {false, false, true}, StartOpening::LastLabyrinth},
                    Start{"NothingWhenNotKept", {false, false, false}, StartOpening::Nothing}),
    CaseName);

}  // namespace
}  // namespace vg::test
