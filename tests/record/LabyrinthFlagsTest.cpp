// The labyrinth's file and solution state, and the Save and Show Solution menu items, after each command.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace vg {
namespace {

// The worked example's labyrinth, whose shortest escape is UUURUU, with the tail given.
std::string WorkedExampleWith(const std::vector<std::string>& tail) {
    // Every other row holds cells, the rows between hold the walls. The hero T stands in (5, 1)
    // and the gap in the top border is the exit above (1, 2). The wall between (1, 1) and (1, 2)
    // forces the turn: three steps up to (2, 1), one right, two up.
    return test::DrawnFile({"+-+ +-+-+-+", "| | |     |", "+ + +     +", "|         |", "+ +-+     +", "|         |",
                            "+     +-+ +", "|         |", "+         +", "|T       M|", "+-+-+-+-+-+"},
                           tail);
}

// The commands a table row can string together. Each is carried out by Apply in the fixture below,
// so a new event needs a branch there as well.
enum class Event {
    OpenSolved,    // a file whose solution is 8 moves long
    OpenUnsolved,  // the same labyrinth without a solution
    Save,
    SaveCancelled,
    Edit,
    Change,  // a wall toggled in Edit mode that only hinders the monster
    Ok,
    NewSize,
    EscapeAccepted,  // UUURUU; a save dialog, if one opens, is confirmed
    EscapeCancelled,
};

// What is compared after the last event: five values from the file record and the two menu items
// as the window last saw them. The defaulted comparison covers each field, so a field added here
// is checked in all rows at once.
struct Flags {
    // Tells whether the solution counts for the labyrinth at hand. It can be off while
    // solutionLength and solution still hold the old values, as in the row "Edit": off, yet 8 and
    // PPUUURUU.
    bool hasSolution;
    bool labyrinthStored;
    int solutionLength;
    FileSource fileSource;
    bool save1;
    bool showSolution1;
    std::string solution;
    friend bool operator==(const Flags&, const Flags&) = default;
    // Prints both sides by name when the comparison fails; googletest finds this overload through
    // the argument's type.
    friend void PrintTo(const Flags& f, std::ostream* out) {
        *out << "has " << f.hasSolution << " stored " << f.labyrinthStored << " length " << f.solutionLength
             << " source " << f.fileSource << " Save1 " << f.save1 << " ShowSolution1 " << f.showSolution1
             << " solution '" << f.solution << "'";
    }
};

struct FlagsCase {
    const char* name;
    // Applied from left to right to a game that has only been started. An empty list, as in
    // "StartUp", checks the starting state itself.
    std::vector<Event> events;
    Flags after;
    friend void PrintTo(const FlagsCase& c, std::ostream* out) { *out << c.name; }
};

constexpr bool On = true;
constexpr bool Off = false;

// Edit turns both flags off at once, and Ok turns them on again only if the board is the same as
// before, which two equal changes achieve. After a real change, Save makes the labyrinth stored
// but does not bring the old solution back: has stays off although the length is still 8.
// Recording UUURUU replaces list and length together, giving 6.
const FlagsCase FlagsCases[] = {
    {"StartUp", {}, {Off, Off, -1, FileSourceNone, Off, Off, ""}},
    {"OpenWithASolution", {Event::OpenSolved}, {On, On, 8, FileSourceOpen, On, On, "PPUUURUU"}},
    {"OpenWithoutASolutionKeepsTheOldList",
     {Event::OpenSolved, Event::OpenUnsolved},
     {Off, On, -1, FileSourceOpen, On, Off, "PPUUURUU"}},
    {"Save", {Event::OpenSolved, Event::Save}, {On, On, 8, FileSourceSave, On, On, "PPUUURUU"}},
    {"SaveCancelled", {Event::OpenSolved, Event::SaveCancelled}, {On, On, 8, FileSourceOpen, On, On, "PPUUURUU"}},
    {"Edit", {Event::OpenSolved, Event::Edit}, {Off, Off, 8, FileSourceOpen, Off, Off, "PPUUURUU"}},
    {"EditThenOkUnchangedRestoresAll",
     {Event::OpenSolved, Event::Edit, Event::Ok},
     {On, On, 8, FileSourceOpen, On, On, "PPUUURUU"}},
    {"EditChangeUndoneThenOkRestoresAll",
     {Event::OpenSolved, Event::Edit, Event::Change, Event::Change, Event::Ok},
     {On, On, 8, FileSourceOpen, On, On, "PPUUURUU"}},
    {"EditAgainKeepsTheChangeForOk",
     {Event::OpenSolved, Event::Edit, Event::Change, Event::Edit, Event::Ok},
     {Off, Off, 8, FileSourceOpen, On, Off, "PPUUURUU"}},
    {"NewSize", {Event::OpenSolved, Event::NewSize}, {Off, Off, 8, FileSourceOpen, Off, Off, "PPUUURUU"}},
    {"EditThenOk",
     {Event::OpenSolved, Event::Edit, Event::Change, Event::Ok},
     {Off, Off, 8, FileSourceOpen, On, Off, "PPUUURUU"}},
    {"SaveAfterEditing",
     {Event::OpenSolved, Event::Edit, Event::Change, Event::Ok, Event::Save},
     {Off, On, 8, FileSourceSave, On, Off, "PPUUURUU"}},
    {"SaveAfterEditingCancelled",
     {Event::OpenSolved, Event::Edit, Event::Change, Event::Ok, Event::SaveCancelled},
     {Off, Off, 8, FileSourceOpen, On, Off, "PPUUURUU"}},
    {"EscapeRecordedNeverStored",
     {Event::OpenSolved, Event::Edit, Event::Change, Event::Ok, Event::EscapeAccepted},
     {On, On, 6, FileSourceSave, On, On, "UUURUU"}},
    {"EscapeNotRecordedNeverStored",
     {Event::OpenSolved, Event::Edit, Event::Change, Event::Ok, Event::EscapeCancelled},
     {Off, Off, 8, FileSourceOpen, On, Off, "PPUUURUU"}},
    {"EscapeRecordedFirstSolution",
     {Event::OpenUnsolved, Event::EscapeAccepted},
     {On, On, 6, FileSourceOpen, On, On, "UUURUU"}},
    {"EscapeNotRecordedFirstSolution",
     {Event::OpenUnsolved, Event::EscapeCancelled},
     {Off, On, -1, FileSourceOpen, On, Off, ""}},
    {"EscapeRecordedBetterSolution",
     {Event::OpenSolved, Event::EscapeAccepted},
     {On, On, 6, FileSourceOpen, On, On, "UUURUU"}},
    {"EscapeNotRecordedBetterSolution",
     {Event::OpenSolved, Event::EscapeCancelled},
     {On, On, 8, FileSourceOpen, On, On, "PPUUURUU"}},
};

class LabyrinthFlags : public test::GameTest, public ::testing::WithParamInterface<FlagsCase> {
protected:
    // Returns void because the ASSERT in the escape branch needs that. A failed ASSERT leaves only
    // this method, so the loop in the test still goes on to the next event.
    void Apply(Event event) {
        switch (event) {
        case Event::OpenSolved: Load(WorkedExampleWith({"sol", "8", "PPUUURUU"}), "solved.lbr"); break;
        case Event::OpenUnsolved: Load(WorkedExampleWith({"nosol"}), "unsolved.lbr"); break;
        // The queued name is the whole difference between the two save events. SaveCancelled
        // enters one line lower with no name waiting, and the dialog then counts as cancelled.
        case Event::Save: window.saveNames.push_back(dir.File("saved.lbr")); [[fallthrough]];
        case Event::SaveCancelled: game.Save1Click(); break;
        case Event::Edit: game.Edit1Click(); break;
        // Toggles the wall, so a second Change takes the first one back. The wall is off the
        // hero's path, which keeps UUURUU a valid escape afterwards.
        case Event::Change: game.EditAtPoint(20 * 4 + 20, 20 * 4 + 11); break;  // the slot right of cell (4, 4)
        case Event::Ok: game.OKButtonClick(); break;
        case Event::NewSize: game.StartNewLabyrinth(5, 5); break;
        case Event::EscapeAccepted:
        case Event::EscapeCancelled:
            // Both escape events play the same moves and differ only in this answer, true for
            // accepted and false for cancelled.
            window.okCancelAnswers.push_back(event == Event::EscapeAccepted);
            // Queued in both cases but used only where a save dialog opens. A labyrinth that came
            // from a file is written back to that file, so its source stays FileSourceOpen.
            window.saveNames.push_back(dir.File("escaped.lbr"));
            Steps("UUURUU");
            ASSERT_EQ(game.Play().Mode(), ModeExit);
            break;
        }
    }
    Flags Now() const {
        // The values are matched to the fields of Flags by position alone. Neighbouring bools
        // could be swapped here without a compile error, so keep this order in step with the
        // struct.
        return {game.Record().HasSolution(),
                game.Record().LabyrinthStored(),
                game.Record().SolutionLength(),
                game.Record().Source(),
                window.saveEnabled,
                window.showSolutionEnabled,
                game.Record().Solution().Letters()};
    }
};

TEST_P(LabyrinthFlags, FollowTheCommands) {
    // Only the state after the last event is compared; to check a state in between, add a row that
    // ends there.
    for (const Event event : GetParam().events) Apply(event);
    EXPECT_EQ(Now(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Table, LabyrinthFlags, ::testing::ValuesIn(FlagsCases), test::CaseName);

}  // namespace
}  // namespace vg
