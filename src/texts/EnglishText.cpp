// The core's messages in English: today's texts byte for byte, the original game's own ones as it said them.
#include "texts/EnglishText.h"

#include <utility>

namespace vg {

namespace {

// Each argument holds one of several types. Asking for a type it does not hold throws
// std::bad_variant_access and an index past the end throws std::out_of_range, so a message built
// with the wrong arguments fails loudly instead of giving a wrong text.
std::int64_t NumberArg(const Message& message, std::size_t index) {
    return std::get<std::int64_t>(message.args.at(index));
}

std::string Count(const Message& message, std::size_t index) { return std::to_string(NumberArg(message, index)); }

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// command added without its text.
std::string CommandText(CommandName command) {
    switch (command) {
    case CommandName::OpenFile: return "File › Open";
    case CommandName::ContinueJourney: return "Levels › Continue";
    case CommandName::UndoMove: return "Backspace";
    case CommandName::Restart: return "Enter";
    // Undo has two entries, so the maker of a message chooses which of the two keys the sentence
    // names.
    case CommandName::UndoMoveShortcut: return "Ctrl+Z";
    }
    // Reached only by a value outside the cases above; the sentence then has a gap where the
    // command would stand.
    return {};
}

std::string Command(const Message& message, std::size_t index) {
    return CommandText(std::get<CommandName>(message.args.at(index)));
}

// Copies the string into the text unchanged, without quotes or escaping; a case that wants quotes
// adds them itself.
std::string Verbatim(const Message& message, std::size_t index) {
    return std::get<std::string>(message.args.at(index));
}

// "4.5": one decimal, whatever the platform's locale.
std::string Rating(const Message& message, std::size_t index) {
    // The value is a whole number of tenths, so no floating point is involved: 45 gives 45 / 10 =
    // 4 and 45 % 10 = 5, hence "4.5", and 100 gives "10.0" with its zero kept.
    const int tenths = std::get<Tenths>(message.args.at(index)).value;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Takes the text by value, so the quotes go into its own copy and the caller's string stays as it
// was.
std::string Quoted(std::string text) {
    text.insert(text.begin(), '\'');
    text.push_back('\'');
    return text;
}

// Turns a nested message into text by calling EnglishText again, so a part may have arguments and
// parts of its own. The index counts in parts, not in args: a case may use Verbatim(message, 0)
// and Part(message, 0) side by side and mean two different things.
std::string Part(const Message& message, std::size_t index) { return EnglishText(message.parts.at(index)); }

std::string Sentences(const Message& message) {
    std::string text;
    for (const Message& part : message.parts) {
        // Tests the text so far, not the position, so the first part gets no space before it. No
        // parts at all give an empty string.
        if (!text.empty()) text += ' ';
        text += EnglishText(part);
    }
    return text;
}

// "up and left", "up, down and left".
std::string SideList(const Message& message) {
    // Needs at least two parts. A single side would read " and up", which is why one wall has
    // message ids of its own, WallToThe and CellWall.
    std::string text;
    // Runs over all parts but the last. Adding 1 to the index, rather than taking 1 from the
    // unsigned size, keeps the loop from running on an empty list. For up, down and left it builds
    // "up, down", and the return adds " and left".
    for (std::size_t index = 0; index + 1 < message.parts.size(); ++index) {
        if (!text.empty()) text += ", ";
        text += Part(message, index);
    }
    return text + " and " + Part(message, message.parts.size() - 1);
}

// "walls up and left; monster here; exit down".
std::string CellParts(const Message& message) {
    std::string text;
    for (const Message& part : message.parts) {
        // A semicolon separates the parts because a part can itself be a list with commas, such as
        // "walls up, down and left".
        if (!text.empty()) text += "; ";
        text += EnglishText(part);
    }
    return text;
}

// Prints both numbers as they come, so whether rows and columns count from 0 or from 1 is settled
// where the message is made. The row must be argument 0 and the column argument 1.
std::string RowAndColumn(const Message& message) {
    return "row " + Count(message, 0) + ", column " + Count(message, 1);
}

std::string JoinedParts(const Message& message) {
    std::string text;
    for (const Message& part : message.parts) {
        if (!text.empty()) text += ", ";
        text += EnglishText(part);
    }
    return text;
}

}  // namespace

// Each id fixes which arguments and parts its message must carry, in which order and of which
// type; whoever builds the message has to match the case here. Surplus arguments are ignored,
// missing ones throw. The function calls itself for nested parts, and the recursion ends at
// messages whose case reads no parts.
std::string EnglishText(const Message& message) {
    switch (message.id) {
    case MessageId::MissingHero: return "Where is Vantor?";
    case MessageId::MissingExit: return "Exit not found!!!";
    case MessageId::MissingMonster: return "From who run away?";
    case MessageId::ErrorFile: return "Error File!!!";
    case MessageId::NoFileNameYet: return "oi oi oi";
    case MessageId::NotAPiece: return "ou nou!";
    case MessageId::FindSolution: return "Find solution!";
    case MessageId::FindBetterSolution: return "Find better solution!";
    // The leading blanks here, and the tab in the next case, are part of the text: trimming them
    // changes what the caller receives.
    case MessageId::SaveLabyrinthAndSolution: return "            Save labirint and solution?";
    case MessageId::SaveSolution: return "\t   Save solution?";
    case MessageId::GameTitle: return "Vantor and Grusvald";
    case MessageId::SolverTreeSize:
        // The same wording as TreeSizeText in SolverCommands.cpp, with the node count as argument
        // 0 and the depth as argument 1; the next two cases match SolutionText there. A change to
        // one copy does not reach the other.
        return "Всего " + Count(message, 0) + " вершин.\nГлубина дерева=" + Count(message, 1);
    case MessageId::SolverSolution: return "Решение в " + Count(message, 0) + " ходов.";
    case MessageId::SolverNoSolution: return "Решения нет.";
    case MessageId::ModePlay: return "Play";
    case MessageId::ModeEdit: return "Edit";
    case MessageId::ModeDeadEnd: return "Dead-end";
    case MessageId::ModeExit: return "Exit";
    // Differs from ModeDeadEnd only in its capital E, so the two ids cannot share one case.
    case MessageId::CaughtMode: return "Dead-End";
    case MessageId::SizePanel: return Count(message, 0) + "x" + Count(message, 1);
    case MessageId::CountPanel: return Count(message, 0);
    case MessageId::NoSolutionPanel: return "no";
    case MessageId::NoEscapePlayAnyway: return "This labyrinth has no escape. Play it anyway?";
    case MessageId::SavedWithoutEscape: return "Saved; this labyrinth has no escape yet";
    case MessageId::NoLabyrinthToSolve:
        // The commands arrive as arguments, so their names are spelled in CommandText alone. With
        // OpenFile and ContinueJourney this ends "open one with File › Open or Levels › Continue".
        return "No labyrinth to solve: open one with " + Command(message, 0) + " or " + Command(message, 1);
    case MessageId::NoEscapeFromHere: return "No escape from here: take moves back";
    case MessageId::CaughtHelp:
        // The order matters: argument 0 is the command that undoes, argument 1 the one that
        // restarts. UndoMove and Restart give "Caught: Backspace takes the move back, Enter starts
        // again".
        return "Caught: " + Command(message, 0) + " takes the move back, " + Command(message, 1) + " starts again";
    case MessageId::EscapedHelp: return "Escaped: " + Command(message, 0) + " starts again";
    case MessageId::NoEscapeAtAll: return "This labyrinth has no escape.";
    case MessageId::ShortestNotLonger:
        return "The shortest escape takes " + Count(message, 0) + " moves; the recorded solution is not longer.";
    case MessageId::SaveChanges: return "Save changes?";
    case MessageId::EscapeShownOnBoard:
        return "The shortest escape is drawn on the board: " + Count(message, 0) + " moves.";
    case MessageId::NoEscapeToShow: return "There is no escape to show.";
    case MessageId::CannotOpenFile: return "Cannot open file " + Verbatim(message, 0);
    // The file name is argument 0 and the reason is part 0. A message without a reason must use
    // CannotOpenFile instead, since the missing part would throw here.
    case MessageId::CannotOpenFileBecause: return "Cannot open file " + Verbatim(message, 0) + ": " + Part(message, 0);
    case MessageId::CannotCreateFile: return "Cannot create file " + Verbatim(message, 0) + ": " + Part(message, 0);
    // The reasons start in lower case and have no full stop because they are written to follow the
    // colon of a "Cannot open file" or "Cannot create file" message.
    case MessageId::ReasonFolder: return "a folder, not a file";
    case MessageId::ReasonDevice: return "a device, not a file";
    case MessageId::ReasonPipe: return "a pipe, not a file";
    case MessageId::ReasonSocket: return "a socket, not a file";
    case MessageId::ReasonNotRegularFile: return "not a regular file";
    case MessageId::ReasonNoSpace: return "no space left on the device";
    case MessageId::ReasonQuotaUsedUp: return "the disk quota is used up";
    case MessageId::ReasonPermissionDenied: return "permission denied";
    case MessageId::ReasonReadOnlyFileSystem: return "the file system is read-only";
    case MessageId::ReasonFileSizeLimit: return "the file size limit was reached";
    case MessageId::ReasonNoSuchFolder: return "the folder does not exist";
    case MessageId::ReasonPathNotAFolder: return "a part of the path is not a folder";
    case MessageId::ReasonTooManyLinks: return "too many symbolic links";
    case MessageId::ReasonNameTooLong: return "the name is too long";
    case MessageId::ReasonDeviceError: return "the device reported an error";
    case MessageId::ReasonLinkNotFollowed: return "another user's link in a shared folder, not followed";
    case MessageId::ReasonChangedWhileOpened: return "the file changed while it was opened";
    case MessageId::ReasonNoSuchFile: return "no such file";
    case MessageId::ReasonNoName: return "no file name given";
    case MessageId::ReasonTooLarge: return "larger than any labyrinth (" + Count(message, 0) + " bytes)";
    // For a size known only as a lower bound; ReasonTooLarge states the exact number of bytes.
    case MessageId::ReasonLargerThan: return "larger than any labyrinth (more than " + Count(message, 0) + " bytes)";
    // The wording, and with it the language, is whatever the maker of the message put in.
    case MessageId::ReasonPlatform: return Verbatim(message, 0);
    case MessageId::NotAnInteger: return Quoted(Verbatim(message, 0)) + " is not a valid integer value";
    case MessageId::RangeCheckError: return "Range check error";
    case MessageId::SizeOutOfRange:
        // Argument 0 is the rejected size, 1 and 2 are the smallest and greatest allowed. The
        // limits come with the message, so this text stays right when they change.
        return "Labyrinth size " + Count(message, 0) + " is out of range: rows and columns must be " +
               Count(message, 1) + " to " + Count(message, 2);
    // RefuseUnsolvable passes the number it counted, which is 0 or at least 2, never 1. It stops
    // at the first piece that fails, so a board lacking both hero and exit is reported for the
    // hero alone.
    case MessageId::CannotSolveHeroes:
        return "Cannot solve: the labyrinth must hold exactly one hero, it holds " + Count(message, 0) + ".";
    case MessageId::CannotSolveMonsters:
        return "Cannot solve: the labyrinth must hold exactly one monster, it holds " + Count(message, 0) + ".";
    case MessageId::CannotSolveExits:
        return "Cannot solve: the labyrinth must hold exactly one exit, it holds " + Count(message, 0) + ".";
    // The parts are short phrases joined by commas: VerdictNoHero and VerdictExits with 2 read "no
    // hero, 2 exits".
    case MessageId::EditVerdict: return JoinedParts(message);
    case MessageId::VerdictNoHero: return "no hero";
    case MessageId::VerdictNoMonster: return "no monster";
    case MessageId::VerdictNoExit: return "no exit";
    // The plural is fixed here and in the next two cases, so they suit counts above 1; a missing
    // piece has its own "no ..." id.
    case MessageId::VerdictHeroes: return Count(message, 0) + " heroes";
    case MessageId::VerdictMonsters: return Count(message, 0) + " monsters";
    case MessageId::VerdictExits: return Count(message, 0) + " exits";
    case MessageId::VerdictEscapeIn: return "escape in " + Count(message, 0);
    case MessageId::VerdictOnlyEscapeIn: return "escape in " + Count(message, 0) + " (the only one)";
    case MessageId::VerdictEqualEscapes: return Count(message, 0) + " equal escapes";
    case MessageId::VerdictAtLeastEqualEscapes: return "at least " + Count(message, 0) + " equal escapes";
    case MessageId::VerdictNoEscape: return "no escape";
    // Takes the number from args and the band's name from parts, both at index 0: 45 tenths with
    // BandMedium read "rating 4.5 Medium".
    case MessageId::VerdictRating: return "rating " + Rating(message, 0) + " " + Part(message, 0);
    case MessageId::EditChangedPuzzle:
        // Arguments 0 and 1 are plain numbers, 2 and 3 are Tenths; swapping the pairs throws.
        // EditRotated as the part with 12, 15, 45 and 52 gives "rotated: escape 12 → 15, rating
        // 4.5 → 5.2".
        return Part(message, 0) + ": escape " + Count(message, 0) + " → " + Count(message, 1) + ", rating " +
               Rating(message, 2) + " → " + Rating(message, 3);
    case MessageId::EditLostEscape: return Part(message, 0) + ": escape " + Count(message, 0) + " → none";
    // This and the next three are worded to stand before the colon of EditChangedPuzzle or
    // EditLostEscape, hence the lower case.
    case MessageId::EditCleared: return "walls cleared";
    case MessageId::EditMirrored: return "mirrored";
    case MessageId::EditRotated: return "rotated";
    case MessageId::EditResized: return "resized";
    case MessageId::EditDroppedHero: return "the resize dropped the hero";
    case MessageId::EditDroppedMonster: return "the resize dropped the monster";
    case MessageId::EditDroppedExit: return "the resize dropped the exit";
    case MessageId::VerdictSolutionDropped: return "the recorded solution no longer escapes";
    case MessageId::RatingWithBand: return Rating(message, 0) + " " + Part(message, 0);
    case MessageId::BandEasy: return "Easy";
    case MessageId::BandMedium: return "Medium";
    case MessageId::BandHard: return "Hard";
    case MessageId::BandFiendish: return "Fiendish";
    case MessageId::BandNightmare: return "Nightmare";
    // The upper limit comes as an argument, while the lower limit of 1 is written into the text.
    case MessageId::GeneratorRowsAndColumns: return "Rows and columns must be 1 to " + Count(message, 0);
    case MessageId::GeneratorOneByOne: return "A 1 by 1 interior has no room for two pieces";
    case MessageId::GeneratorLeastMoves: return "The least number of moves must be at least 1";
    case MessageId::GeneratorGreatestMoves: return "The greatest number of moves must not be less than the least";
    case MessageId::GeneratorPlainRun: return "The most moves in a row without a decision must be at least 0";
    case MessageId::GeneratorWallShare: return "The share of walls must be 0 to 100 percent";
    // Both ends are written into the text, so a change to the accepted range has to be made here
    // too.
    case MessageId::GeneratorRatingRange: return "The rating must run from a low to a high end within 1.0 to 10.0";
    // The parts bring their own full stops and only a space is put between them, as in "Play mode.
    // No hero."
    case MessageId::Sentences: return Sentences(message);
    case MessageId::BoardSize:
        return "Labyrinth of " + Count(message, 0) + " rows and " + Count(message, 1) + " columns.";
    case MessageId::InPlayMode: return "Play mode.";
    case MessageId::InEditMode: return "Edit mode.";
    case MessageId::HeroIsCaught: return "The hero is caught.";
    case MessageId::HeroHasEscaped: return "The hero has escaped.";
    case MessageId::NoHero: return "No hero.";
    case MessageId::HeroAt: return "Hero at " + RowAndColumn(message) + ".";
    case MessageId::MonsterAt: return "Monster at " + RowAndColumn(message) + ".";
    case MessageId::NoMonster: return "No monster.";
    case MessageId::NoExit: return "No exit.";
    // The side already fixes one coordinate, so only the other is given: the column for an exit at
    // the top or bottom, the row for one at the left or right.
    case MessageId::ExitOnTop: return "Exit up from column " + Count(message, 0) + ".";
    case MessageId::ExitOnBottom: return "Exit down from column " + Count(message, 0) + ".";
    case MessageId::ExitOnLeft: return "Exit left from row " + Count(message, 0) + ".";
    case MessageId::ExitOnRight: return "Exit right from row " + Count(message, 0) + ".";
    case MessageId::MovedUp: return "Moved up.";
    case MessageId::MovedDown: return "Moved down.";
    case MessageId::MovedLeft: return "Moved left.";
    case MessageId::MovedRight: return "Moved right.";
    case MessageId::StayedWhereYouAre: return "Stayed where you are.";
    case MessageId::Blocked: return "Blocked.";
    case MessageId::BlockedByWall: return "Blocked by a wall.";
    case MessageId::BlockedByMonster: return "Blocked by the monster.";
    case MessageId::CaughtByMonster: return "Caught by the monster.";
    case MessageId::EscapedIn:
        // Reads the number itself to choose the singular: 1 gives "1 move", while 0 and anything
        // above 1 take "moves".
        return NumberArg(message, 0) == 1 ? "Escaped in 1 move." : "Escaped in " + Count(message, 0) + " moves.";
    case MessageId::MoveTakenBack: return "Move taken back.";
    case MessageId::StartedAgain: return "Started again.";
    case MessageId::LabyrinthOpened: return "Opened " + Verbatim(message, 0) + ".";
    case MessageId::NewLabyrinth: return "New labyrinth.";
    // The four side words are fragments for use inside other messages, as in "Wall up." or "The
    // exit is one step left."
    case MessageId::SideUp: return "up";
    case MessageId::SideDown: return "down";
    case MessageId::SideLeft: return "left";
    case MessageId::SideRight: return "right";
    // The number of walls decides the id: none, all four, one (WallToThe) or several (WallsToThe).
    // The choice is made by the maker of the message; nothing here counts the sides.
    case MessageId::NoWallsAround: return "No walls around the hero.";
    case MessageId::WallsOnEverySide: return "Walls on every side.";
    case MessageId::WallToThe: return "Wall " + Part(message, 0) + ".";
    case MessageId::WallsToThe: return "Walls " + SideList(message) + ".";
    case MessageId::ExitToThe: return "The exit is one step " + Part(message, 0) + ".";
    case MessageId::MonsterNextTo: return "The monster is one step " + Part(message, 0) + ".";
    case MessageId::CaughtAt: return "Caught at " + RowAndColumn(message) + ".";
    case MessageId::HintStay: return "Hint: stay where you are.";
    case MessageId::HintUp: return "Hint: up.";
    case MessageId::HintDown: return "Hint: down.";
    case MessageId::HintLeft: return "Hint: left.";
    case MessageId::HintRight: return "Hint: right.";
    case MessageId::ChaptersBadLine:
        return "chapters.txt, line " + Count(message, 0) +
               ": a chapter is FIRST-LAST (two digits each), a tab, its title, a tab and its idea";
    case MessageId::ChapterEndsBeforeItBegins:
        return "chapters.txt, line " + Count(message, 0) + ": the chapter's last level comes before its first";
    case MessageId::ChaptersOutOfOrder:
        return "chapters.txt, line " + Count(message, 0) + ": the chapter begins before the one above it";
    case MessageId::ChaptersOverlap:
        // The level is passed as a string, not a number, so a leading zero as in "07" survives;
        // std::to_string would drop it.
        return "chapters.txt, line " + Count(message, 0) + ": level " + Verbatim(message, 1) +
               " is already in the chapter above";
    case MessageId::ChaptersGap:
        return "chapters.txt, line " + Count(message, 0) + ": level " + Verbatim(message, 1) +
               " is in no chapter, between this one and the one above";
    case MessageId::ChapterLevelMissing:
        return "chapters.txt, line " + Count(message, 0) + ": the chapter names level " + Verbatim(message, 1) +
               ", which the folder does not hold";
    case MessageId::LevelInNoChapter: return "chapters.txt: no chapter holds " + Verbatim(message, 0);
    case MessageId::LevelNumberTwice: return "Two levels are numbered " + Verbatim(message, 0);
    case MessageId::ChapterOpens: return "New chapter, " + Verbatim(message, 0) + ": " + Verbatim(message, 1);
    case MessageId::WayOutLost: return "No way out from here any more: " + Command(message, 0) + " takes the move back";
    case MessageId::CodeMissing: return "No labyrinth code found";
    case MessageId::CodeBadLength: return "The labyrinth code is cut short or has a character too many";
    case MessageId::CodeBadCharacter:
        // The offending character comes as a string, which leaves room for one that takes several
        // bytes. Argument 1 is its position, printed as given.
        return "The labyrinth code cannot hold \"" + Verbatim(message, 0) + "\" (character " + Count(message, 1) + ")";
    case MessageId::CellAt:
        // Uses args for the position and parts for the contents. With 3, 5 and the parts CellWalls
        // (up, left) and CellMonsterHere, the nested calls give "Row 3, column 5: walls up and
        // left; monster here."
        return "Row " + Count(message, 0) + ", column " + Count(message, 1) + ": " + CellParts(message) + ".";
    // The cell phrases carry no capital or full stop because CellParts strings them together and
    // CellAt closes the sentence.
    case MessageId::CellNoWalls: return "no walls";
    case MessageId::CellWall: return "wall " + Part(message, 0);
    case MessageId::CellWalls: return "walls " + SideList(message);
    case MessageId::CellWallsEverySide: return "walls on every side";
    case MessageId::CellHeroHere: return "hero here";
    case MessageId::CellMonsterHere: return "monster here";
    case MessageId::CellCaughtHere: return "the hero caught here";
    case MessageId::CellExitHere: return "exit here";
    case MessageId::CellExitBeside: return "exit " + Part(message, 0);
    case MessageId::EdgeOfLabyrinth: return "Edge of the labyrinth.";
    // Not a message: it is listed so that the switch can do without a default and still draw no
    // warning about this enumerator.
    case MessageId::IdCount: break;
    }
    // Gives an empty text for IdCount or a value outside the enumeration, so the function returns
    // a string on every path that does not throw.
    return {};
}

}  // namespace vg
