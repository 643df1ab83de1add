// The file record on its own: which recording an escape may offer, and what reads and writes note.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "record/FileRecord.h"

namespace vg {
namespace {

// One row for CaseFor: the two flags decide how the record is prepared, escapeMoves is the length
// asked about. Rows with solved false carry -1 as solutionLength, and it is not used then.
struct RecordingCaseCase {
    const char* name;
    bool stored;
    bool solved;
    int solutionLength;
    int escapeMoves;
    RecordingCase expected;
};

class RecordingCases : public ::testing::TestWithParam<RecordingCaseCase> {};

TEST_P(RecordingCases, AreChosenByTheFlagsThenByTheLength) {
    const RecordingCaseCase& c = GetParam();
    // A new record counts as neither stored nor solved, so a false flag needs no call at all.
    FileRecord record;
    // The list is three moves long in each solved row, while the stated length comes from the row.
    // That is what makes "Shorter" telling: 7 moves beat the stated 8 but would not beat the three
    // in the list.
    if (c.solved) record.ReadSolution(c.solutionLength, test::MovesOf("UUU"));
    if (c.stored) record.Read("a.lbr");
    EXPECT_EQ(record.CaseFor(c.escapeMoves), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingCases,
    ::testing::Values(RecordingCaseCase{"NeverStored", false, false, -1, 9, RecordingCase::LabyrinthAndSolution},
                      // A solution held after a cancelled or failed save: only a shorter escape is offered.
                      RecordingCaseCase{"NeverStoredButSolvedShorter", false, true, 8, 7,
                                        RecordingCase::LabyrinthAndSolution},
                      RecordingCaseCase{"NeverStoredButSolvedAsLong", false, true, 8, 8, RecordingCase::Nothing},
                      RecordingCaseCase{"NeverStoredButSolvedLonger", false, true, 8, 9, RecordingCase::Nothing},
                      RecordingCaseCase{"StoredWithoutSolution", true, false, -1, 9, RecordingCase::FirstSolution},
                      RecordingCaseCase{"Shorter", true, true, 8, 7, RecordingCase::BetterSolution},
                      RecordingCaseCase{"AsLong", true, true, 8, 8, RecordingCase::Nothing},
                      RecordingCaseCase{"Longer", true, true, 8, 9, RecordingCase::Nothing},
                      // The stated length counts, not the letters read.
                      RecordingCaseCase{"AgainstTheStatedLength", true, true, 2, 3, RecordingCase::Nothing}),
    test::CaseName);

TEST(FileRecord, ReadsWritesAndForgettingNoteWhereTheLabyrinthStands) {
    FileRecord record;
    EXPECT_EQ(record.SolutionToSave(), nullptr);
    record.ReadSolution(6, test::MovesOf("UUURUU"));
    record.Read("first.lbr");
    EXPECT_EQ(record.Source(), FileSourceOpen);
    ASSERT_NE(record.SolutionToSave(), nullptr);
    record.Written("second.lbr", FileSourceSave);
    EXPECT_EQ(record.FileName(), "second.lbr");
    EXPECT_EQ(record.Source(), FileSourceSave);
    // Forget drops the claim that the file and the solution belong to the labyrinth, not the moves
    // themselves. Code that wants to write a solution must therefore go through SolutionToSave,
    // which gives null here, and not through Solution.
    record.Forget();
    EXPECT_FALSE(record.LabyrinthStored());
    EXPECT_EQ(record.SolutionToSave(), nullptr) << "the list stays, but no longer counts";
    EXPECT_EQ(record.Solution().Letters(), "UUURUU");
    record.ReadNoSolution();
    EXPECT_EQ(record.SolutionLength(), -1);
}

TEST(FileRecord, TakingOverCountsTheMoves) {
    FileRecord record;
    record.ReadSolution(99, test::MovesOf("U"));
    // The stated 99 is replaced by a count of the new list. The pass counts as a move, so LURP
    // gives 4.
    record.TakeOverSolution(test::MovesOf("LURP"));
    EXPECT_EQ(record.SolutionLength(), 4);
    EXPECT_EQ(record.Solution().Letters(), "LURP");
}

}  // namespace
}  // namespace vg
