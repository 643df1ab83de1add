// Labyrinth files that are broken, hostile or merely odd: a clear message and no change, or a sound read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "English.h"
#include "GameFixture.h"
#include "GameSnapshot.h"
#include "HostileFiles.h"
#include "Lines.h"
#include "RecordingFront.h"
#include "RefusedFiles.h"
#include "ScratchDir.h"
#include "WorkedExample.h"
#include "files/LabyrinthText.h"
#include "session/Game.h"

namespace vg {
namespace {

using test::NotAnInteger;
using test::RangeCheck;
using test::RefusedFile;
using test::RefusedFiles;
using test::WorkedExample;
using test::WorkedExampleLines;

// A game with something to lose: a labyrinth read, moves made, a solution recorded from the file.
class BadInput : public ::testing::Test {
protected:
    // Every test starts from a game already under way, so a refused load that reset or half
    // replaced it would show up as a difference.
    void SetUp() override {
        game.Start();
        ASSERT_TRUE(game.LoadLabyrinth(test::WorkedExamplePath()).Has<LabyrinthBegun>());
        game.FormKeyDown(Key::Up);
        game.FormKeyDown(Key::Up);
        // Drops the calls recorded so far; ExpectRefused compares the whole list, so leftovers
        // from the setup would make it fail.
        window.Take();
    }

    // Reads `text` as a file; it must be refused with `message` and leave everything as it was.
    void ExpectRefused(const std::string& fileName, const std::string& message) {
        // The argument is a path, not the text, so callers write the file first and can also pass
        // a path with no readable file behind it. The exact list comparison demands one error and
        // no other call.
        const test::GameSnapshot before = test::TakeSnapshot(game, window);
        EXPECT_FALSE(game.LoadLabyrinth(fileName).Has<LabyrinthBegun>());
        EXPECT_EQ(window.Take(), std::vector<std::string>{"Error " + message});
        EXPECT_EQ(test::Differences(before, test::TakeSnapshot(game, window)), "");
    }

    test::ScratchDir scratch;
    // Declared before the game, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    test::RecordingFront window;
    test::DrivenGame game{window};
};

class RefusedInput : public BadInput, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedInput, ShowsItsMessageAndChangesNothing) {
    ExpectRefused(scratch.Write("bad.lbr", GetParam().text), GetParam().message);
}

TEST_P(RefusedInput, DuringEditingLeavesTheEditAsItWas) {
    game.Edit1Click();
    game.SelectTool(ToolMonster);
    // Both coordinates come to 70, midway between two multiples of 20.
    game.EditAtPoint(20 * 3 + 10, 20 * 3 + 10);
    // The calls made by the editing steps must go too, or they would stand before the expected
    // error.
    window.Take();
    ExpectRefused(scratch.Write("bad.lbr", GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedInput, ::testing::ValuesIn(RefusedFiles()), test::CaseName);

using ReadErrorLine = ::testing::TestWithParam<RefusedFile>;

// Parses the text directly, without a game or a file. The line number is checked twice, in the
// error's own field and as found from its message, so the two cannot drift apart.
TEST_P(ReadErrorLine, NamesTheLineThatFailed) {
    const RefusedFile& file = GetParam();
    const auto parsed = ParseLabyrinth(file.text);
    // Has to stop the test on failure, since std::get throws when the variant holds the other
    // alternative.
    ASSERT_TRUE(std::holds_alternative<ReadError>(parsed));
    EXPECT_EQ(std::get<ReadError>(parsed).line, file.line);
    EXPECT_EQ(EnglishText(std::get<ReadError>(parsed).message), file.message);
    EXPECT_EQ(FailingLine(std::get<ReadError>(parsed).message), file.line);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadErrorLine, ::testing::ValuesIn(RefusedFiles()), test::CaseName);

TEST_F(BadInput, CutOffAfterEveryLineOfTheWorkedExample) {
    // Lines that a cut can leave out, and what the reader says about it; after line 13 the lattice
    // is whole, so the cut before "sol" is a sound labyrinth without a solution.
    const std::vector<std::string> lines = WorkedExampleLines();
    // The cases below are picked by line index, so a worked example of another length must stop
    // the test here.
    ASSERT_EQ(lines.size(), 17u);
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        SCOPED_TRACE("lines kept: " + std::to_string(kept));
        const std::string text = test::JoinLines({lines.begin(), lines.begin() + static_cast<long>(kept)});
        const std::string path = scratch.Write("cut.lbr", text);
        if (kept == 14) {
            EXPECT_TRUE(game.LoadLabyrinth(path).Has<LabyrinthBegun>());
            EXPECT_FALSE(game.Record().HasSolution());
            EXPECT_TRUE(game.LoadLabyrinth(test::WorkedExamplePath()).Has<LabyrinthBegun>());
            window.Take();
            continue;
        }
        const bool sizeMissing = kept < 3 || kept == 15;
        ExpectRefused(path, sizeMissing ? NotAnInteger("") : RangeCheck);
    }
}

TEST_F(BadInput, CutOffAtEveryByteIsReadWholeOrRefusedWhole) {
    const std::string text = WorkedExample();
    for (std::size_t kept = 0; kept < text.size(); ++kept) {
        SCOPED_TRACE("bytes kept: " + std::to_string(kept));
        const std::string path = scratch.Write("cut.lbr", text.substr(0, kept));
        // Taken anew for each cut, because an earlier cut that loaded has replaced the game.
        const test::GameSnapshot before = test::TakeSnapshot(game, window);
        if (game.LoadLabyrinth(path).Has<LabyrinthBegun>()) {
            // The example's size lines say 5, while the game's dimensions come out as 7 by 7.
            EXPECT_EQ(game.Play().Dims(), (Dimensions{7, 7}));
            EXPECT_EQ(game.Record().FileName(), path);
        } else {
            EXPECT_EQ(test::Differences(before, test::TakeSnapshot(game, window)), "");
        }
        window.Take();
    }
}

TEST_F(BadInput, AMissingFileCannotBeOpened) {
    const std::string missing = scratch.File("no-such.lbr");
    ExpectRefused(missing, "Cannot open file " + missing + ": no such file");
}

// None of these is read or waited on, and each says what it is.
class HostileInput : public BadInput, public ::testing::WithParamInterface<test::HostileFile> {};

TEST_P(HostileInput, IsRefusedAtOnceAndChangesNothing) {
    const std::string path = GetParam().make(scratch);
    // The expected message contains the path, so it can only be built once make has returned it.
    ExpectRefused(path, test::CannotOpen(path, GetParam().why));
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileInput, ::testing::ValuesIn(test::HostileFiles()), test::CaseName);

struct OddButSoundFile {
    const char* name;
    std::string text;
    // GoogleTest prints parameters through this, giving the short name instead of texts that can
    // run to 100,000 characters and more.
    friend void PrintTo(const OddButSoundFile& file, std::ostream* out) { *out << file.name; }
};

// Each reads as the worked example itself does.
std::vector<OddButSoundFile> OddButSoundFiles() {
    const std::vector<std::string> lines = WorkedExampleLines();
    // Replaces a single line, counted from 0, and leaves the others alone.
    const auto with = test::WorkedExampleWith;
    std::vector<std::string> trailing = lines;
    trailing.insert(trailing.end(), 100000, "junk after the last line the reader needs");
    std::string lfOnly;
    for (const std::string& line : lines) lfOnly += line + "\n";
    std::string crOnly;
    for (const std::string& line : lines) crOnly += line + "\r";
    // Texts holding a NUL are given their length, 9 and 11, because a plain literal would end at
    // the NUL. The lattice line is padded to exactly 100,000 characters. The extra move letters
    // leave the count line untouched, so only the first six may be read.
    return {
        {"LeadingBlanksInSize", with(1, "   5")},
        {"PlusSignInSize", with(2, "+5")},
        {"OtherVersionLine", with(0, std::string("\0\xff binary", 9))},
        {"LatticeLineOfHundredThousandCharacters", with(4, lines[4] + std::string(100000 - lines[4].size(), '|'))},
        {"NulInLatticeCell", with(6, std::string("|  \0      |", 11))},
        {"ManyLinesAfterTheLast", test::JoinLines(trailing)},
        {"ExtraLettersAfterTheMoves", with(16, "UUURUU" + std::string(100000, 'D'))},
        {"LfOnly", lfOnly},
        {"CrOnly", crOnly},
    };
}

class OddButSoundInput : public BadInput, public ::testing::WithParamInterface<OddButSoundFile> {};

TEST_P(OddButSoundInput, ReadsAsTheWorkedExample) {
    // Reads the example afresh, since the two moves from SetUp would otherwise be part of the
    // expected state.
    ASSERT_TRUE(game.LoadLabyrinth(test::WorkedExamplePath()).Has<LabyrinthBegun>());
    const test::GameSnapshot expected = test::TakeSnapshot(game, window);
    const std::string path = scratch.Write("odd.lbr", GetParam().text);
    ASSERT_TRUE(game.LoadLabyrinth(path).Has<LabyrinthBegun>());
    test::GameSnapshot read = test::TakeSnapshot(game, window);
    // The path is the one difference allowed, so it is evened out before comparing.
    read.fileName = expected.fileName;
    EXPECT_EQ(test::Differences(expected, read), "");
    EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "Message Error File!!!"), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, OddButSoundInput, ::testing::ValuesIn(OddButSoundFiles()), test::CaseName);

TEST_F(BadInput, AMillionMoveLettersAreReadInFull) {
    // 999,994 letters and the six at the end make the 1,000,000 that the count line announces.
    const std::string letters = std::string(999994, 'P') + "UUURUU";
    ASSERT_TRUE(
        game.LoadLabyrinth(scratch.Write("long.lbr", test::WithSolution("1000000", letters))).Has<LabyrinthBegun>());
    EXPECT_EQ(game.Record().SolutionLength(), 1000000);
    EXPECT_EQ(game.Record().Solution().Letters(), letters);
}

}  // namespace
}  // namespace vg
