// A message for every id, with the English the game has always shown for it; shared by the core's renderer's
// suite and the window's, so that an id without a row fails both (EveryIdHasACase).
#pragma once

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "texts/Message.h"

namespace vg::test {

// Pairs messages with the exact English expected for them, so that a suite can render each message
// and compare. MessageCases builds the table once and hands out a reference to it; most rows are
// made with Say, and those whose text contains other messages with With. IdsWithoutACase goes
// through the same table and returns the ids that no row uses. A new MessageId therefore needs a
// row here before that list is empty again.
struct MessageCase {
    // Identifies the row and, where it serves as a GoogleTest case name, has to be unique and made
    // of letters and digits. An id with two rows therefore needs a second name: EscapedIn also
    // appears as EscapedInOne, for the singular "1 move", and WallsToThe as WallsToTheThreeSides.
    const char* name;
    // Holds the id with its arguments and parts, not a text. Arguments may be whole numbers,
    // texts, Tenths or a CommandName, which the English shows as a key or a menu path: "Backspace"
    // in CaughtHelp, "File › Open" in NoLabyrinthToSolve. Not every argument appears in the
    // English: NotAnInteger carries "5a" and 2 but shows only the first, and SizeOutOfRange shows
    // 31, 1 and 30 but not its fourth, 3.
    Message message;
    // The whole text, blanks and line breaks included: SaveLabyrinthAndSolution begins with
    // blanks, SaveSolution with a tab, and SolverTreeSize runs over two lines. The solver's texts
    // are in Russian and others contain "›" or "→", so the file's encoding must survive an edit,
    // or those rows stop matching. Odd spellings such as "labirint" are part of the expected text
    // and must not be tidied up here alone.
    std::string english;
    // GoogleTest finds this through the argument's type when it prints a parameter. A listed or
    // failed case then shows its short name instead of the raw bytes of the struct.
    friend void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }
};

// Builds a message that contains other messages, which Say is not used for in this table. The
// parts can have parts of their own: CellAt takes row 3 and column 4 as arguments and three parts,
// and two of these, CellWalls and CellExitBeside, hold sides in turn. A message with parts but no
// arguments passes an empty list for args.
inline Message With(MessageId id, std::vector<MessageArg> args, std::vector<Message> parts) {
    // The braces take id, arguments and parts in that order. Both vectors came in by value, so
    // moving them on spares a second copy.
    return Message{id, std::move(args), std::move(parts)};
}

// A file name with a colon, a "%2" and a blank in it, which no translation may split or fill.
inline const std::string AwkwardFileName = "/tmp/a: b%2.lbr";

// The table is built on the first call and shared by every later one. As the function is inline,
// all the sources of one program that include this header use the same table. Callers get it as
// const, so no suite can change a row for another.
inline const std::vector<MessageCase>& MessageCases() {
    using Id = MessageId;
    using N = std::int64_t;
    // Rows with parts show how the texts are joined: EditVerdict puts a comma between "no hero"
    // and "2 exits", Sentences a blank, CellAt a semicolon, and a list of sides ends in "and", as
    // in "up, down and right". Tenths are shown with one decimal: in EditChangedPuzzle, 48 and 11
    // become "rating 4.8 → 1.1", while the plain numbers 14 and 6 become "escape 14 → 6". File
    // names use AwkwardFileName, whose "%2" must come out unchanged and not be taken for a
    // placeholder.
    static const std::vector<MessageCase> cases{
        {"MissingHero", Say(Id::MissingHero), "Where is Vantor?"},
        {"MissingExit", Say(Id::MissingExit), "Exit not found!!!"},
        {"MissingMonster", Say(Id::MissingMonster), "From who run away?"},
        {"ErrorFile", Say(Id::ErrorFile), "Error File!!!"},
        {"NoFileNameYet", Say(Id::NoFileNameYet), "oi oi oi"},
        {"NotAPiece", Say(Id::NotAPiece), "ou nou!"},
        {"FindSolution", Say(Id::FindSolution), "Find solution!"},
        {"FindBetterSolution", Say(Id::FindBetterSolution), "Find better solution!"},
        {"SaveLabyrinthAndSolution", Say(Id::SaveLabyrinthAndSolution), "            Save labirint and solution?"},
        {"SaveSolution", Say(Id::SaveSolution), "\t   Save solution?"},
        {"GameTitle", Say(Id::GameTitle), "Vantor and Grusvald"},
        {"SolverTreeSize", Say(Id::SolverTreeSize, {N{118}, N{23}}), "Всего 118 вершин.\nГлубина дерева=23"},
        {"SolverSolution", Say(Id::SolverSolution, {N{21}}), "Решение в 21 ходов."},
        {"SolverNoSolution", Say(Id::SolverNoSolution), "Решения нет."},
        {"ModePlay", Say(Id::ModePlay), "Play"},
        {"ModeEdit", Say(Id::ModeEdit), "Edit"},
        {"ModeDeadEnd", Say(Id::ModeDeadEnd), "Dead-end"},
        {"ModeExit", Say(Id::ModeExit), "Exit"},
        {"CaughtMode", Say(Id::CaughtMode), "Dead-End"},
        {"SizePanel", Say(Id::SizePanel, {N{5}, N{12}}), "5x12"},
        {"CountPanel", Say(Id::CountPanel, {N{7}}), "7"},
        {"NoSolutionPanel", Say(Id::NoSolutionPanel), "no"},
        {"NoEscapePlayAnyway", Say(Id::NoEscapePlayAnyway), "This labyrinth has no escape. Play it anyway?"},
        {"SavedWithoutEscape", Say(Id::SavedWithoutEscape), "Saved; this labyrinth has no escape yet"},
        {"NoLabyrinthToSolve", Say(Id::NoLabyrinthToSolve, {CommandName::OpenFile, CommandName::ContinueJourney}),
         "No labyrinth to solve: open one with File › Open or Levels › Continue"},
        {"NoEscapeFromHere", Say(Id::NoEscapeFromHere), "No escape from here: take moves back"},
        {"CaughtHelp", Say(Id::CaughtHelp, {CommandName::UndoMove, CommandName::Restart}),
         "Caught: Backspace takes the move back, Enter starts again"},
        {"EscapedHelp", Say(Id::EscapedHelp, {CommandName::Restart}), "Escaped: Enter starts again"},
        {"NoEscapeAtAll", Say(Id::NoEscapeAtAll), "This labyrinth has no escape."},
        {"ShortestNotLonger", Say(Id::ShortestNotLonger, {N{14}}),
         "The shortest escape takes 14 moves; the recorded solution is not longer."},
        {"SaveChanges", Say(Id::SaveChanges), "Save changes?"},
        {"CannotOpenFile", Say(Id::CannotOpenFile, {AwkwardFileName}), "Cannot open file /tmp/a: b%2.lbr"},
        {"CannotOpenFileBecause", With(Id::CannotOpenFileBecause, {AwkwardFileName}, {Say(Id::ReasonPipe)}),
         "Cannot open file /tmp/a: b%2.lbr: a pipe, not a file"},
        {"CannotCreateFile", With(Id::CannotCreateFile, {AwkwardFileName}, {Say(Id::ReasonPermissionDenied)}),
         "Cannot create file /tmp/a: b%2.lbr: permission denied"},
        {"ReasonFolder", Say(Id::ReasonFolder), "a folder, not a file"},
        {"ReasonDevice", Say(Id::ReasonDevice), "a device, not a file"},
        {"ReasonPipe", Say(Id::ReasonPipe), "a pipe, not a file"},
        {"ReasonSocket", Say(Id::ReasonSocket), "a socket, not a file"},
        {"ReasonNotRegularFile", Say(Id::ReasonNotRegularFile), "not a regular file"},
        {"ReasonNoSpace", Say(Id::ReasonNoSpace), "no space left on the device"},
        {"ReasonQuotaUsedUp", Say(Id::ReasonQuotaUsedUp), "the disk quota is used up"},
        {"ReasonPermissionDenied", Say(Id::ReasonPermissionDenied), "permission denied"},
        {"ReasonReadOnlyFileSystem", Say(Id::ReasonReadOnlyFileSystem), "the file system is read-only"},
        {"ReasonFileSizeLimit", Say(Id::ReasonFileSizeLimit), "the file size limit was reached"},
        {"ReasonNoSuchFolder", Say(Id::ReasonNoSuchFolder), "the folder does not exist"},
        {"ReasonPathNotAFolder", Say(Id::ReasonPathNotAFolder), "a part of the path is not a folder"},
        {"ReasonTooManyLinks", Say(Id::ReasonTooManyLinks), "too many symbolic links"},
        {"ReasonNameTooLong", Say(Id::ReasonNameTooLong), "the name is too long"},
        {"ReasonDeviceError", Say(Id::ReasonDeviceError), "the device reported an error"},
        {"ReasonLinkNotFollowed", Say(Id::ReasonLinkNotFollowed),
         "another user's link in a shared folder, not followed"},
        {"ReasonChangedWhileOpened", Say(Id::ReasonChangedWhileOpened), "the file changed while it was opened"},
        {"ReasonNoSuchFile", Say(Id::ReasonNoSuchFile), "no such file"},
        {"ReasonNoName", Say(Id::ReasonNoName), "no file name given"},
        {"ReasonTooLarge", Say(Id::ReasonTooLarge, {N{9437184}}), "larger than any labyrinth (9437184 bytes)"},
        {"ReasonLargerThan", Say(Id::ReasonLargerThan, {N{8388608}}),
         "larger than any labyrinth (more than 8388608 bytes)"},
        {"ReasonPlatform", Say(Id::ReasonPlatform, {std::string("text file busy")}), "text file busy"},
        {"NotAnInteger", Say(Id::NotAnInteger, {std::string("5a"), N{2}}), "'5a' is not a valid integer value"},
        {"RangeCheckError", Say(Id::RangeCheckError, {N{7}}), "Range check error"},
        {"SizeOutOfRange", Say(Id::SizeOutOfRange, {N{31}, N{1}, N{30}, N{3}}),
         "Labyrinth size 31 is out of range: rows and columns must be 1 to 30"},
        {"CannotSolveHeroes", Say(Id::CannotSolveHeroes, {N{2}}),
         "Cannot solve: the labyrinth must hold exactly one hero, it holds 2."},
        {"CannotSolveMonsters", Say(Id::CannotSolveMonsters, {N{0}}),
         "Cannot solve: the labyrinth must hold exactly one monster, it holds 0."},
        {"CannotSolveExits", Say(Id::CannotSolveExits, {N{3}}),
         "Cannot solve: the labyrinth must hold exactly one exit, it holds 3."},
        {"EditVerdict", With(Id::EditVerdict, {}, {Say(Id::VerdictNoHero), Say(Id::VerdictExits, {N{2}})}),
         "no hero, 2 exits"},
        {"VerdictNoHero", Say(Id::VerdictNoHero), "no hero"},
        {"VerdictNoMonster", Say(Id::VerdictNoMonster), "no monster"},
        {"VerdictNoExit", Say(Id::VerdictNoExit), "no exit"},
        {"VerdictHeroes", Say(Id::VerdictHeroes, {N{5}}), "5 heroes"},
        {"VerdictMonsters", Say(Id::VerdictMonsters, {N{2}}), "2 monsters"},
        {"VerdictExits", Say(Id::VerdictExits, {N{4}}), "4 exits"},
        {"VerdictEscapeIn", Say(Id::VerdictEscapeIn, {N{22}}), "escape in 22"},
        {"VerdictOnlyEscapeIn", Say(Id::VerdictOnlyEscapeIn, {N{14}}), "escape in 14 (the only one)"},
        {"VerdictEqualEscapes", Say(Id::VerdictEqualEscapes, {N{6}}), "6 equal escapes"},
        {"VerdictAtLeastEqualEscapes", Say(Id::VerdictAtLeastEqualEscapes, {N{1000000}}),
         "at least 1000000 equal escapes"},
        {"VerdictNoEscape", Say(Id::VerdictNoEscape), "no escape"},
        {"VerdictRating", With(Id::VerdictRating, {Tenths{61}}, {Say(Id::BandHard)}), "rating 6.1 Hard"},
        {"EditChangedPuzzle",
         With(Id::EditChangedPuzzle, {N{14}, N{6}, Tenths{48}, Tenths{11}}, {Say(Id::EditRotated)}),
         "rotated: escape 14 → 6, rating 4.8 → 1.1"},
        {"EditLostEscape", With(Id::EditLostEscape, {N{14}}, {Say(Id::EditResized)}), "resized: escape 14 → none"},
        {"EditCleared", Say(Id::EditCleared), "walls cleared"},
        {"EditMirrored", Say(Id::EditMirrored), "mirrored"},
        {"EditRotated", Say(Id::EditRotated), "rotated"},
        {"EditResized", Say(Id::EditResized), "resized"},
        {"EditDroppedHero", Say(Id::EditDroppedHero), "the resize dropped the hero"},
        {"EditDroppedMonster", Say(Id::EditDroppedMonster), "the resize dropped the monster"},
        {"EditDroppedExit", Say(Id::EditDroppedExit), "the resize dropped the exit"},
        {"VerdictSolutionDropped", Say(Id::VerdictSolutionDropped), "the recorded solution no longer escapes"},
        {"RatingWithBand", With(Id::RatingWithBand, {Tenths{45}}, {Say(Id::BandMedium)}), "4.5 Medium"},
        {"BandEasy", Say(Id::BandEasy), "Easy"},
        {"BandMedium", Say(Id::BandMedium), "Medium"},
        {"BandHard", Say(Id::BandHard), "Hard"},
        {"BandFiendish", Say(Id::BandFiendish), "Fiendish"},
        {"BandNightmare", Say(Id::BandNightmare), "Nightmare"},
        {"GeneratorRowsAndColumns", Say(Id::GeneratorRowsAndColumns, {N{30}}), "Rows and columns must be 1 to 30"},
        {"GeneratorOneByOne", Say(Id::GeneratorOneByOne), "A 1 by 1 interior has no room for two pieces"},
        {"GeneratorLeastMoves", Say(Id::GeneratorLeastMoves), "The least number of moves must be at least 1"},
        {"GeneratorGreatestMoves", Say(Id::GeneratorGreatestMoves),
         "The greatest number of moves must not be less than the least"},
        {"GeneratorPlainRun", Say(Id::GeneratorPlainRun),
         "The most moves in a row without a decision must be at least 0"},
        {"GeneratorWallShare", Say(Id::GeneratorWallShare), "The share of walls must be 0 to 100 percent"},
        {"GeneratorRatingRange", Say(Id::GeneratorRatingRange),
         "The rating must run from a low to a high end within 1.0 to 10.0"},
        {"Sentences", With(Id::Sentences, {}, {Say(Id::InPlayMode), Say(Id::NoExit)}), "Play mode. No exit."},
        {"BoardSize", Say(Id::BoardSize, {N{5}, N{12}}), "Labyrinth of 5 rows and 12 columns."},
        {"InPlayMode", Say(Id::InPlayMode), "Play mode."},
        {"InEditMode", Say(Id::InEditMode), "Edit mode."},
        {"HeroIsCaught", Say(Id::HeroIsCaught), "The hero is caught."},
        {"HeroHasEscaped", Say(Id::HeroHasEscaped), "The hero has escaped."},
        {"NoHero", Say(Id::NoHero), "No hero."},
        {"HeroAt", Say(Id::HeroAt, {N{4}, N{12}}), "Hero at row 4, column 12."},
        {"MonsterAt", Say(Id::MonsterAt, {N{5}, N{3}}), "Monster at row 5, column 3."},
        {"NoMonster", Say(Id::NoMonster), "No monster."},
        {"NoExit", Say(Id::NoExit), "No exit."},
        {"ExitOnTop", Say(Id::ExitOnTop, {N{2}}), "Exit up from column 2."},
        {"ExitOnBottom", Say(Id::ExitOnBottom, {N{7}}), "Exit down from column 7."},
        {"ExitOnLeft", Say(Id::ExitOnLeft, {N{3}}), "Exit left from row 3."},
        {"ExitOnRight", Say(Id::ExitOnRight, {N{11}}), "Exit right from row 11."},
        {"MovedUp", Say(Id::MovedUp), "Moved up."},
        {"MovedDown", Say(Id::MovedDown), "Moved down."},
        {"MovedLeft", Say(Id::MovedLeft), "Moved left."},
        {"MovedRight", Say(Id::MovedRight), "Moved right."},
        {"StayedWhereYouAre", Say(Id::StayedWhereYouAre), "Stayed where you are."},
        {"Blocked", Say(Id::Blocked), "Blocked."},
        {"BlockedByWall", Say(Id::BlockedByWall), "Blocked by a wall."},
        {"BlockedByMonster", Say(Id::BlockedByMonster), "Blocked by the monster."},
        {"CaughtByMonster", Say(Id::CaughtByMonster), "Caught by the monster."},
        {"EscapedIn", Say(Id::EscapedIn, {N{6}}), "Escaped in 6 moves."},
        {"EscapedInOne", Say(Id::EscapedIn, {N{1}}), "Escaped in 1 move."},
        {"MoveTakenBack", Say(Id::MoveTakenBack), "Move taken back."},
        {"StartedAgain", Say(Id::StartedAgain), "Started again."},
        {"LabyrinthOpened", Say(Id::LabyrinthOpened, {std::string("a: b%2")}), "Opened a: b%2."},
        {"NewLabyrinth", Say(Id::NewLabyrinth), "New labyrinth."},
        {"SideUp", Say(Id::SideUp), "up"},
        {"SideDown", Say(Id::SideDown), "down"},
        {"SideLeft", Say(Id::SideLeft), "left"},
        {"SideRight", Say(Id::SideRight), "right"},
        {"NoWallsAround", Say(Id::NoWallsAround), "No walls around the hero."},
        {"WallsOnEverySide", Say(Id::WallsOnEverySide), "Walls on every side."},
        {"WallToThe", With(Id::WallToThe, {}, {Say(Id::SideLeft)}), "Wall left."},
        {"WallsToThe", With(Id::WallsToThe, {}, {Say(Id::SideDown), Say(Id::SideLeft)}), "Walls down and left."},
        {"WallsToTheThreeSides", With(Id::WallsToThe, {}, {Say(Id::SideUp), Say(Id::SideDown), Say(Id::SideRight)}),
         "Walls up, down and right."},
        {"ExitToThe", With(Id::ExitToThe, {}, {Say(Id::SideUp)}), "The exit is one step up."},
        {"MonsterNextTo", With(Id::MonsterNextTo, {}, {Say(Id::SideDown)}), "The monster is one step down."},
        {"CaughtAt", Say(Id::CaughtAt, {N{3}, N{3}}), "Caught at row 3, column 3."},
        {"HintStay", Say(Id::HintStay), "Hint: stay where you are."},
        {"HintUp", Say(Id::HintUp), "Hint: up."},
        {"HintDown", Say(Id::HintDown), "Hint: down."},
        {"HintLeft", Say(Id::HintLeft), "Hint: left."},
        {"HintRight", Say(Id::HintRight), "Hint: right."},
        {"CellAt",
         With(Id::CellAt, {N{3}, N{4}},
              {With(Id::CellWalls, {}, {Say(Id::SideUp), Say(Id::SideLeft)}), Say(Id::CellMonsterHere),
               With(Id::CellExitBeside, {}, {Say(Id::SideDown)})}),
         "Row 3, column 4: walls up and left; monster here; exit down."},
        {"CellNoWalls", Say(Id::CellNoWalls), "no walls"},
        {"CellWall", With(Id::CellWall, {}, {Say(Id::SideRight)}), "wall right"},
        {"CellWalls", With(Id::CellWalls, {}, {Say(Id::SideUp), Say(Id::SideDown), Say(Id::SideLeft)}),
         "walls up, down and left"},
        {"CellWallsEverySide", Say(Id::CellWallsEverySide), "walls on every side"},
        {"CellHeroHere", Say(Id::CellHeroHere), "hero here"},
        {"CellMonsterHere", Say(Id::CellMonsterHere), "monster here"},
        {"CellCaughtHere", Say(Id::CellCaughtHere), "the hero caught here"},
        {"CellExitHere", Say(Id::CellExitHere), "exit here"},
        {"CellExitBeside", With(Id::CellExitBeside, {}, {Say(Id::SideLeft)}), "exit left"},
        {"EdgeOfLabyrinth", Say(Id::EdgeOfLabyrinth), "Edge of the labyrinth."},
    };
    // Returned by reference without a copy; the table is static, so references and pointers to its
    // rows stay valid until the program ends.
    return cases;
}

// The ids below the count that no case uses, each by its number.
inline std::vector<int> IdsWithoutACase() {
    // A set, because several rows may share an id: the two EscapedIn rows count as one covered id.
    std::set<MessageId> covered;
    // Only the id of the row's own message counts, not the ids of its parts. SideUp is a part in
    // several rows and would still be reported if it had no row of its own, so each part's text is
    // also checked alone.
    for (const MessageCase& c : MessageCases()) covered.insert(c.message.id);
    std::vector<int> missing;
    // Relies on the ids being numbered from 0 without gaps and on IdCount standing after the last
    // of them. An id placed behind IdCount would never be looked at, and a number skipped in
    // between would be reported as missing. IdCount itself is left out, so it needs no row.
    for (int id = 0; id < static_cast<int>(MessageId::IdCount); ++id) {
        // The number is turned back into an id to look it up. As the loop counts upwards, the
        // missing numbers come out in ascending order.
        if (!covered.count(static_cast<MessageId>(id))) missing.push_back(id);
    }
    // Empty when each id has at least one row. Otherwise the numbers are positions in MessageId,
    // counted from 0, which is how to find the id that still needs a row.
    return missing;
}

}  // namespace vg::test
