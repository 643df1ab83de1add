// Reading labyrinth files: line ends, what is accepted, and malformed files that change nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "GameFixture.h"
#include "files/TextLines.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;
using ::testing::HasSubstr;

// A 6 by 4 interior with a solution; lines 3 to 15 are the lattice, 16 to 18 the solution.
std::vector<std::string> SixByFourLines() {
    return {"Ver 1.0",   "6",         "4",         "+-+-+ +-+", "|T      |", "+       +", "|       |",
            "+       +", "|       |", "+       +", "|       |", "+       +", "|       |", "+       +",
            "|      M|", "+-+-+-+-+", "sol",       "2",         "UU"};
}

class FileReading : public test::GameTest {
protected:
    // A game in progress on another labyrinth, with a recorded solution.
    void PlayTheWorkedExample() {
        Load(test::ReadBytes(test::WorkedExamplePath()), "example.lbr");
        Steps("PU");
        // The tests compare the window's calls exactly, so those of this setup have to be gone
        // first.
        window.Take();
    }
};

struct LineEndCase {
    const char* name;
    std::string text;
    // gtest finds this friend by argument-dependent lookup and prints the case's name on a
    // failure, not the bytes of the object.
    friend void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<LineEndCase> LineEndCases() {
    const auto lines = SixByFourLines();
    // JoinLines ends the last line as well, so cutting two characters off removes exactly the
    // final CR LF.
    const std::string crLf = test::JoinLines(lines, "\r\n");
    return {
        {"LF", test::JoinLines(lines, "\n")},
        {"CR", test::JoinLines(lines, "\r")},
        {"NoFinalLineEnd", crLf.substr(0, crLf.size() - 2)},
        {"Mixed", test::JoinLines({lines.begin(), lines.begin() + 3}, "\r") +
                      test::JoinLines({lines.begin() + 3, lines.end()}, "\n")},
    };
}

class LineEnds : public FileReading, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEnds, ReadAsCrLfDoes) {
    Load(test::JoinLines(SixByFourLines(), "\r\n"));
    // The CR LF form is the yardstick: the same lines with other ends must lead to an equal
    // snapshot.
    const test::GameSnapshot expected = test::TakeSnapshot(game);
    Load(GetParam().text);
    EXPECT_EQ(test::TakeSnapshot(game), expected);
}

INSTANTIATE_TEST_SUITE_P(Variants, LineEnds, ::testing::ValuesIn(LineEndCases()), test::CaseName);

TEST(TextLinesSplit, EachLineEndEndsOneLineAndEmptyLinesKeepTheirPlace) {
    const TextLines lines("a\r\n\r\nb\n\rc\rd");
    // CR LF counts as one end, but LF CR as two, which is why an empty line follows "b". The "d"
    // needs no end of its own. Indexes 6 and 7, past the last line, read as empty, and so does -1.
    const std::vector<std::string_view> expected{"a", "", "b", "", "c", "d", "", ""};
    for (int index = 0; index < 8; ++index) EXPECT_EQ(lines[index], expected[static_cast<std::size_t>(index)]) << index;
    EXPECT_EQ(lines[-1], "");
}

struct MalformedCase {
    const char* name;
    int line;                 // the line replaced, or where the file is cut
    const char* replacement;  // nullptr: the file ends before `line`
    const char* error;
    friend void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }
};

// A missing number line reads as empty, so its error quotes ''. Lattice and move lines that are
// missing or too short give the range error: with 4 columns the last cell is character 7, which
// "|T     " with its 7 characters does not reach, and a count of 2 needs two characters in the
// move line.
const MalformedCase MalformedCases[] = {
    {"RowsNotANumber", 1, "six", "'six' is not a valid integer value"},
    {"RowsEmpty", 1, "", "'' is not a valid integer value"},
    {"RowsWithATrailingBlank", 1, "6 ", "'6 ' is not a valid integer value"},
    {"RowsWithADecimalPoint", 1, "6.0", "'6.0' is not a valid integer value"},
    {"RowsTooLargeForAnInteger", 1, "99999999999", "'99999999999' is not a valid integer value"},
    {"ColumnsNotANumber", 2, "four", "'four' is not a valid integer value"},
    {"ColumnsMissing", 2, nullptr, "'' is not a valid integer value"},
    {"CellLineShort", 4, "|T     ", "Range check error"},
    {"WallLineShortBeforeItsLastSlot", 5, "+     ", "Range check error"},
    {"LatticeLineMissing", 10, nullptr, "Range check error"},
    {"MoveCountNotANumber", 17, "two", "'two' is not a valid integer value"},
    {"MoveCountMissing", 17, nullptr, "'' is not a valid integer value"},
    {"MoveLineShorterThanTheCount", 18, "U", "Range check error"},
    {"MoveLineMissing", 18, nullptr, "Range check error"},
};

class MalformedFile : public FileReading, public ::testing::WithParamInterface<MalformedCase> {};

// The file is parsed whole before anything is applied, so no half-read labyrinth remains.
TEST_P(MalformedFile, ShowsTheErrorAndChangesNothing) {
    const MalformedCase& c = GetParam();
    auto lines = SixByFourLines();
    if (c.replacement) {
        lines[static_cast<std::size_t>(c.line)] = c.replacement;
    } else {
        // Keeps the lines before `line`, so that one is the first missing: 17 leaves a file that
        // ends with "sol".
        lines.resize(static_cast<std::size_t>(c.line));
    }
    PlayTheWorkedExample();
    const test::GameSnapshot before = test::TakeSnapshot(game);

    EXPECT_FALSE(game.LoadLabyrinth(dir.Write("bad.lbr", test::JoinLines(lines, "\r\n"))).Has<LabyrinthBegun>());

    // The error has to be the only call, with no redraw, status or menu change beside it.
    EXPECT_EQ(window.calls, (Calls{std::string("Error ") + c.error}));
    EXPECT_EQ(test::TakeSnapshot(game), before);
    // The worked example has a recorded solution, so the command to show it must still be enabled.
    EXPECT_TRUE(window.showSolutionEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedFile, ::testing::ValuesIn(MalformedCases), test::CaseName);

// The parameters are the index of the line to replace, 1 for rows or 2 for columns, and the text
// to put there.
class SizeOutsideTheRange : public FileReading, public ::testing::WithParamInterface<std::tuple<int, const char*>> {};

// A size the lattice cannot hold is refused like any bad line, naming the allowed range.
TEST_P(SizeOutsideTheRange, IsRefusedNamingTheRange) {
    const auto [line, size] = GetParam();
    PlayTheWorkedExample();
    const test::GameSnapshot before = test::TakeSnapshot(game);
    auto lines = SixByFourLines();
    lines[static_cast<std::size_t>(line)] = size;
    EXPECT_FALSE(game.LoadLabyrinth(dir.Write("bad.lbr", test::JoinLines(lines, "\r\n"))).Has<LabyrinthBegun>());
    ASSERT_EQ(window.calls.size(), 1u);
    EXPECT_THAT(window.calls[0], HasSubstr("1 to 30"));
    EXPECT_THAT(window.calls[0], HasSubstr(size));
    EXPECT_EQ(test::TakeSnapshot(game), before);
}

// "Rows0", "ColsMinus1", ...
std::string SizeCaseName(const ::testing::TestParamInfo<std::tuple<int, const char*>>& info) {
    std::string name = std::get<0>(info.param) == 1 ? "Rows" : "Cols";
    // gtest allows only letters, digits and underscores in a test's name, so the minus sign is
    // spelled out.
    for (const char ch : std::string(std::get<1>(info.param)))
        name += ch == '-' ? std::string("Minus") : std::string(1, ch);
    return name;
}

// 0 and 31 lie just outside the two limits. -2147483648 still fits a 32-bit integer, so it must
// fail on the range, whereas 99999999999 above fails as no integer at all.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeOutsideTheRange,
                         ::testing::Combine(::testing::Values(1, 2),
                                            ::testing::Values("0", "-1", "31", "65", "-2147483648")),
                         SizeCaseName);

TEST_F(FileReading, SizesFromOneToThirtyAreRead) {
    Load(test::DrawnFile({"+ +", "|T|", "+-+"}));
    // Dims counts the ring round the interior, one cell on each side: 1 by 1 gives 3 by 3, and 30
    // by 30 gives 32 by 32.
    EXPECT_EQ(game.Play().Dims(), (Dimensions{3, 3}));
    EXPECT_EQ(CellAt({0, 1}), CellExit);
    Load(test::Drawing(30, 30).Hero({30, 30}).Monster({1, 1}).Exit({31, 30}).Text());
    EXPECT_EQ(game.Play().Dims(), (Dimensions{32, 32}));
    EXPECT_EQ(CellAt({31, 30}), CellExit);
    EXPECT_EQ(CellAt({30, 30}), CellHero);
}

TEST_F(FileReading, BlanksBeforeTheNumberAndASignAreAccepted) {
    auto lines = SixByFourLines();
    // Blanks are accepted before the number only; "6 " is among the malformed cases.
    lines[1] = "  6";
    lines[2] = "+4";
    lines[17] = " +2";
    Load(test::JoinLines(lines, "\r\n"));
    EXPECT_EQ(game.Play().Dims(), (Dimensions{8, 6}));
    EXPECT_EQ(game.Record().SolutionLength(), 2);
}

struct UnopenedCase {
    const char* name;
    // A function, because the scratch folder's path is known only while a test runs, and some
    // cases first have to create a file or a link in it.
    std::function<std::string(const test::ScratchDir&)> path;
    const char* why;  // after the name in the message
    friend void PrintTo(const UnopenedCase& c, std::ostream* out) { *out << c.name; }
};

const UnopenedCase UnopenedCases[] = {
    {"Missing", [](const test::ScratchDir& dir) { return dir.File("absent.lbr"); }, ": no such file"},
    {"InAMissingFolder", [](const test::ScratchDir& dir) { return dir.File("absent/a.lbr"); }, ": no such file"},
    {"Folder", [](const test::ScratchDir& dir) { return dir.Path().string(); }, ": a folder, not a file"},
    {"ThroughAFile",
     [](const test::ScratchDir& dir) { return dir.Write("plain.lbr", test::WorkedExample()) + "/a.lbr"; },
     ": a part of the path is not a folder"},
    {"LinkLoop",
     [](const test::ScratchDir& dir) {
         // The link names itself, relative to its own folder, so following it never reaches a
         // file.
         std::filesystem::create_symlink("loop.lbr", dir.File("loop.lbr"));
         return dir.File("loop.lbr");
     },
     ": too many symbolic links"},
};

class Unopened : public FileReading, public ::testing::WithParamInterface<UnopenedCase> {};

TEST_P(Unopened, FileCannotBeOpened) {
    PlayTheWorkedExample();
    const test::GameSnapshot before = test::TakeSnapshot(game);
    // Called once and kept for the message below: a second call would create the loop link again,
    // and create_symlink throws when the name exists.
    const std::string path = GetParam().path(dir);
    EXPECT_FALSE(game.LoadLabyrinth(path).Has<LabyrinthBegun>());
    EXPECT_EQ(window.Take(), (Calls{"Error Cannot open file " + path + GetParam().why}));
    EXPECT_EQ(test::TakeSnapshot(game), before);
}

INSTANTIATE_TEST_SUITE_P(Files, Unopened, ::testing::ValuesIn(UnopenedCases), test::CaseName);

TEST_F(FileReading, ASuccessfulReadStartsPlayAndSetsTheFlagsInOrder) {
    PlayTheWorkedExample();
    const std::string path = dir.Write("six.lbr", test::JoinLines(SixByFourLines(), "\r\n"));
    ASSERT_TRUE(game.LoadLabyrinth(path).Has<LabyrinthBegun>());
    // The order is part of the check: both commands are enabled first, then comes the redraw, then
    // the panels, with the mode in panel 3 set before the solution's length in panel 2.
    EXPECT_EQ(window.calls, (Calls{"Enable ShowSolution1", "Enable Save1", "RedrawBoard", "Status 0 6x4", "Status 1 0",
                                   "Status 3 Play", "Status 2 2"}));
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_EQ(game.Play().History().CountMoves(), 0);
    // Reading stores the board as well as putting it in play, so the two start out equal.
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    EXPECT_EQ(game.Record().Source(), FileSourceOpen);
    EXPECT_EQ(game.Record().FileName(), path);
    EXPECT_TRUE(game.Record().LabyrinthStored());
}

TEST_F(FileReading, ReadsTheRestOfAFileLiberally) {
    auto lines = SixByFourLines();
    // The other files here begin with "Ver 1.0"; a different first line makes no difference.
    lines[0] = "Version 9";
    lines[3] = "+-+-+ +-";  // an even row lacking its final post
    lines[4] = "|T      |extra";
    lines[6] = "|   ?   |";  // an unknown character is an empty cell
    lines[7] = "+ = ~   +";  // and an open slot
    lines.push_back("trailing line");
    Load(test::JoinLines(lines, "\r\n"));
    EXPECT_EQ(game.Play().Dims(), (Dimensions{8, 6}));
    EXPECT_EQ(CellAt({0, 3}), CellExit);
    EXPECT_EQ(CellAt({2, 2}), CellEmpty);
    EXPECT_EQ(At(game.Play().Board(), SlotBelow({2, 1})), SlotOpen);
    EXPECT_EQ(game.Record().Solution().Letters(), "UU");
}

TEST_F(FileReading, PostsReadAsZeroWhateverTheirCharacter) {
    auto lines = SixByFourLines();
    lines[5] = "|       |";  // every post of lattice row 4 written as a wall character
    lines[7] = "-       -";
    Load(test::JoinLines(lines, "\r\n"));
    for (int col = 0; col <= 12; col += 2) {
        EXPECT_EQ(game.Play().Board()[4][col], 0);
        EXPECT_EQ(game.Play().Board()[6][col], 0);
    }
}

TEST_F(FileReading, SolutionLettersOtherThanMovesAreSkippedButTheStatedCountStays) {
    auto lines = SixByFourLines();
    lines[17] = "5";
    lines[18] = "UUXDP";
    Load(test::JoinLines(lines, "\r\n"));
    EXPECT_EQ(game.Record().Solution().Letters(), "UUDP");
    // The X is skipped, which leaves four moves, but the length stays the 5 the file states.
    // SolutionLength() therefore cannot serve as the bound for indexing Solution().
    EXPECT_EQ(game.Record().SolutionLength(), 5);
}

TEST_F(FileReading, CountZeroNeedsNoMoveLine) {
    auto lines = SixByFourLines();
    lines[17] = "0";
    lines.resize(18);
    Load(test::JoinLines(lines, "\r\n"));
    EXPECT_TRUE(game.Record().HasSolution());
    EXPECT_EQ(game.Record().Solution().CountMoves(), 0);
    EXPECT_EQ(window.Panel(StatusPanel::Solution), "0");
}

TEST_F(FileReading, AnythingButExactlySolMeansNoSolution) {
    PlayTheWorkedExample();  // its solution stays in memory
    // The marker has to match exactly: a capital letter, a blank after it or an empty line each
    // mean no solution.
    for (const char* marker : {"nosol", "Sol", "sol ", "SOL", ""}) {
        auto lines = SixByFourLines();
        lines[16] = marker;
        Load(test::JoinLines(lines, "\r\n"));
        EXPECT_FALSE(game.Record().HasSolution()) << marker;
        EXPECT_EQ(game.Record().SolutionLength(), -1);
        EXPECT_FALSE(window.showSolutionEnabled);
        EXPECT_EQ(window.Panel(StatusPanel::Solution), "no");
        // The worked example's moves are still there after each load, so ask HasSolution() before
        // using Solution().
        EXPECT_EQ(game.Record().Solution().Letters(), "UUURUU");
    }
}

// Move lines are read whole, however long.
TEST_F(FileReading, LongMoveLinesAreReadWhole) {
    auto lines = SixByFourLines();
    lines[17] = "5001";
    lines[18] = std::string(5000, 'P') + "D";
    Load(test::JoinLines(lines, "\r\n"));
    ASSERT_EQ(game.Record().Solution().CountMoves(), 5001);
    // The last of the 5001 moves is the only D, so finding it at index 5000 shows that the end of
    // the line was not cut off.
    EXPECT_EQ(game.Record().Solution()[5000], MoveDown);
}

TEST_F(FileReading, EveryGapGetsAnExitAndAnyCountButOneIsReported) {
    auto lines = SixByFourLines();
    // The blank at character 0 opens the boundary, which puts an exit on the ring at (1, 0). The
    // line has no T either, so this board is read without a hero.
    lines[4] = "        |";  // a second gap, on the left of cell (1, 1)
    ASSERT_TRUE(game.LoadLabyrinth(dir.Write("two.lbr", test::JoinLines(lines, "\r\n"))).Has<LabyrinthBegun>());
    // Two exits bring a message but no refusal: the load has reported LabyrinthBegun and play
    // starts.
    EXPECT_EQ(window.Take().at(1), "Message Error File!!!");
    EXPECT_EQ(CellAt({1, 0}), CellExit);
    EXPECT_EQ(CellAt({0, 3}), CellExit);
    EXPECT_EQ(game.Play().Mode(), ModePlay);

    lines = SixByFourLines();
    lines[3] = "+-+-+-+-+";
    ASSERT_TRUE(game.LoadLabyrinth(dir.Write("none.lbr", test::JoinLines(lines, "\r\n"))).Has<LabyrinthBegun>());
    EXPECT_EQ(window.Take().at(1), "Message Error File!!!");
    // Exits lie on the ring, outside the interior, so the search has to cover the whole grid to
    // prove there is none.
    EXPECT_EQ(FindLast(game.Play().Board(), game.Play().Dims(), CellExit, ScanArea::WholeGrid), std::nullopt);
    EXPECT_TRUE(game.Record().LabyrinthStored());
    EXPECT_TRUE(window.saveEnabled);
}

TEST_F(FileReading, GapsOnAllFourSidesPutExitsOnTheRingOutsideThem) {
    Load(test::DrawnFile({"+-+ +-+-+-+", "|         |", "+         +", "|T         ", "+         +", "          |",
                          "+         +", "|         |", "+         +", "|        M|", "+-+-+-+ +-+"}));
    // The interior is 5 by 5, so the ring is row and column 0 and 6. The gap at character 3 of the
    // top line gives (0, 2), the one at character 7 of the bottom line (6, 4), and the open ends
    // of cell rows 2 and 3 give (2, 6) and (3, 0).
    for (const Cell exit : {Cell{0, 2}, Cell{2, 6}, Cell{3, 0}, Cell{6, 4}}) EXPECT_EQ(CellAt(exit), CellExit);
    // The ring's corners are never examined.
    for (const Cell corner : {Cell{0, 0}, Cell{0, 6}, Cell{6, 0}, Cell{6, 6}}) EXPECT_EQ(CellAt(corner), CellEmpty);
}

TEST_F(FileReading, NothingObjectsToTwoHeroes) {
    auto lines = SixByFourLines();
    lines[4] = "|T   T  |";
    Load(test::JoinLines(lines, "\r\n"));
    // Characters 1 and 5 are columns 1 and 3, and both heroes stay on the board. Code that looks
    // for the hero cannot rely on reading to leave just one.
    EXPECT_EQ(CellAt({1, 1}), CellHero);
    EXPECT_EQ(CellAt({1, 3}), CellHero);
}

TEST_F(FileReading, ReadingClearsTheRingAndTheSlotsBeyondTheBoundaryWalls) {
    // A bigger labyrinth first, so that stale values lie where the smaller one's ring is.
    Load(test::Drawing(8, 8).Hero({7, 7}).Monster({1, 1}).Exit({0, 4}).Text());
    game.HeroStep(MoveUp);
    Load(test::DrawnFile({"+-+ +", "|T M|", "+-+-+"}));  // one row of two cells, the exit above the second
    ASSERT_EQ(game.Play().Dims(), (Dimensions{3, 4}));
    for (int row = 0; row <= 6; ++row) {
        for (int col = 0; col <= 8; ++col) {
            // Cell (r, c) is at lattice row 2r + 1 and column 2c + 1. The file's 3 lines of 5
            // characters fill rows 2 to 4 and columns 2 to 6, and the exit (0, 2) falls at row 1,
            // column 5. Everything else up to row 6 and column 8, twice the dimensions of 3 and 4,
            // must be 0, whatever the bigger board had there.
            const bool inFile = row >= 2 && row <= 4 && col >= 2 && col <= 6;
            const bool exit = row == 1 && col == 5;
            if (!inFile && !exit) {
                EXPECT_EQ(game.Play().Board()[row][col], 0) << row << " " << col;
            }
        }
    }
}

}  // namespace
}  // namespace vg
