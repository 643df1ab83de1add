// What the core says, as an id with its arguments: each front end renders it in the player's language.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vg {

enum class MessageId {
    // The original game's messages, questions and captions.
    MissingHero,               // "Where is Vantor?"
    MissingExit,               // "Exit not found!!!"
    MissingMonster,            // "From who run away?"
    ErrorFile,                 // "Error File!!!"
    NoFileNameYet,             // "oi oi oi"
    NotAPiece,                 // "ou nou!"
    FindSolution,              // "Find solution!"
    FindBetterSolution,        // "Find better solution!"
    SaveLabyrinthAndSolution,  // "            Save labirint and solution?"
    SaveSolution,              // "\t   Save solution?"
    GameTitle,                 // "Vantor and Grusvald"
    // The solver's boxes: nodes and depth; the escape's moves; none.
    SolverTreeSize,
    SolverSolution,
    SolverNoSolution,
    // The status bar: the modes, the mode at the moment of a catch, the interior size (rows, columns), a count,
    // and a labyrinth without a recorded solution.
    ModePlay,
    ModeEdit,
    ModeDeadEnd,
    ModeExit,
    CaughtMode,
    SizePanel,
    CountPanel,
    NoSolutionPanel,
    // Editing, help, the shortest escape and unsaved edits.
    NoEscapePlayAnyway,
    SavedWithoutEscape,
    NoLabyrinthToSolve,  // names two commands: open a file, continue the journey
    NoEscapeFromHere,
    CaughtHelp,   // names two commands: undo, restart
    EscapedHelp,  // names one command: restart
    NoEscapeAtAll,
    ShortestNotLonger,  // the shortest escape's moves
    SaveChanges,
    EscapeShownOnBoard,  // the escape's moves
    NoEscapeToShow,
    // Files that cannot be read or written: the name shown as it is, the reason as the one part.
    CannotOpenFile,         // the name
    CannotOpenFileBecause,  // the name; the reason
    CannotCreateFile,       // the name; the reason
    // Why a file cannot be read or written.
    ReasonFolder,
    ReasonDevice,
    ReasonPipe,
    ReasonSocket,
    ReasonNotRegularFile,
    ReasonNoSpace,
    ReasonQuotaUsedUp,
    ReasonPermissionDenied,
    ReasonReadOnlyFileSystem,
    ReasonFileSizeLimit,
    ReasonNoSuchFolder,
    ReasonPathNotAFolder,
    ReasonTooManyLinks,
    ReasonNameTooLong,
    ReasonDeviceError,
    ReasonLinkNotFollowed,
    ReasonChangedWhileOpened,
    ReasonNoSuchFile,
    ReasonNoName,
    ReasonTooLarge,    // the file's size in bytes
    ReasonLargerThan,  // the largest size read, in bytes
    ReasonPlatform,    // the platform's own words for a rare error, shown as they are
    // A labyrinth file's text that cannot be read; the failing line, counted from 1, is always the last
    // argument (FailingLine), and the game shows the text without it.
    NotAnInteger,     // the line as quoted; the line number
    RangeCheckError,  // the line number
    SizeOutOfRange,   // the size read, the least and the greatest size; the line number
    // The solver's refusal of a board without exactly one of each piece: the count found.
    CannotSolveHeroes,
    CannotSolveMonsters,
    CannotSolveExits,
    // The editor's verdict: its parts, each of those below, joined by ", ".
    EditVerdict,
    VerdictNoHero,
    VerdictNoMonster,
    VerdictNoExit,
    VerdictHeroes,               // the count
    VerdictMonsters,             // the count
    VerdictExits,                // the count
    VerdictEscapeIn,             // the escape's moves
    VerdictOnlyEscapeIn,         // the escape's moves, when no other escape is as short
    VerdictEqualEscapes,         // how many shortest escapes there are, two or more
    VerdictAtLeastEqualEscapes,  // the count at which the analysis stopped counting them
    VerdictNoEscape,
    VerdictRating,  // the rating; its band as the one part
    // What a whole-board edit did to the puzzle, the edit (one of the four after these) as the one part: the escape's
    // moves and the rating before and after; the escape's moves before one that leaves none.
    EditChangedPuzzle,
    EditLostEscape,
    EditCleared,
    EditMirrored,
    EditRotated,
    EditResized,
    // A piece the resize dropped, as it fell outside.
    EditDroppedHero,
    EditDroppedMonster,
    EditDroppedExit,
    // The solution recorded before the edits no longer escapes, and a commit drops it.
    VerdictSolutionDropped,
    // A rating with its band (the one part), as a list of labyrinths shows it: "4.5 Medium".
    RatingWithBand,
    // The rating bands, which are also the random labyrinth's difficulty presets.
    BandEasy,
    BandMedium,
    BandHard,
    BandFiendish,
    BandNightmare,
    // The random labyrinth's settings that the generator refuses.
    GeneratorRowsAndColumns,  // the greatest size
    GeneratorOneByOne,
    GeneratorLeastMoves,
    GeneratorGreatestMoves,
    GeneratorPlainRun,
    GeneratorWallShare,
    GeneratorRatingRange,
    // The board in words, for players who listen: sentences joined by a blank (the parts), the position's facts
    // (rows and columns; a row or a column; a piece's row and column), what a command did, the walls around the hero
    // (a side as the part), the catch's cell, the hint's direction and a labyrinth begun (its name).
    Sentences,
    BoardSize,
    InPlayMode,
    InEditMode,
    HeroIsCaught,
    HeroHasEscaped,
    NoHero,
    HeroAt,
    MonsterAt,
    NoMonster,
    NoExit,
    ExitOnTop,
    ExitOnBottom,
    ExitOnLeft,
    ExitOnRight,
    MovedUp,
    MovedDown,
    MovedLeft,
    MovedRight,
    StayedWhereYouAre,
    Blocked,
    BlockedByWall,
    BlockedByMonster,
    CaughtByMonster,
    EscapedIn,  // the moves
    MoveTakenBack,
    StartedAgain,
    LabyrinthOpened,  // the labyrinth's name
    NewLabyrinth,
    SideUp,
    SideDown,
    SideLeft,
    SideRight,
    NoWallsAround,
    WallsOnEverySide,
    WallToThe,   // the side as the one part
    WallsToThe,  // the sides as the parts, two or three
    ExitToThe,
    MonsterNextTo,
    CaughtAt,
    HintStay,
    HintUp,
    HintDown,
    HintLeft,
    HintRight,
    // A pack's chapters.txt refused, each with its line (the chapter's first or the missing level as two digits after
    // it); a folder's levels against its chapters: a level's file name, a level's two digits.
    ChaptersBadLine,
    ChapterEndsBeforeItBegins,
    ChaptersOutOfOrder,
    ChaptersOverlap,
    ChaptersGap,
    ChapterLevelMissing,
    LevelInNoChapter,
    LevelNumberTwice,
    // The note a chapter's first level opens with: the chapter's title, its idea.
    ChapterOpens,
    // A move into a position from which no escape is left; names the command that takes it back.
    WayOutLost,
    // A labyrinth code (or a link) that cannot be read: none found, a length no code has, a character no code holds
    // (the character; its place, counted from 1).
    CodeMissing,
    CodeBadLength,
    CodeBadCharacter,
    // A cell in words, for the review cursor and the editor's cursor: its row and column with what is said of it
    // (the parts: its walls, a piece on it, the exit beside it), and the edge the cursor cannot pass.
    CellAt,
    CellNoWalls,
    CellWall,   // the side as the one part
    CellWalls,  // the sides as the parts, two or three
    CellWallsEverySide,
    CellHeroHere,
    CellMonsterHere,
    CellCaughtHere,
    CellExitHere,
    CellExitBeside,  // the side as the one part
    EdgeOfLabyrinth,
    // Not an id: the count of those above, so that a table over every id can tell when one has no row.
    IdCount
};

// A command that a text names; each front end says how it is reached there (a key, a menu path, a button).
// UndoMove is the play key; UndoMoveShortcut the Levels menu's Undo Move, by its shortcut.
enum class CommandName { OpenFile, ContinueJourney, UndoMove, Restart, UndoMoveShortcut };

// A rating in tenths (48 for 4.8), shown in the player's decimal form.
struct Tenths {
    int value;
    friend bool operator==(Tenths, Tenths) = default;
};

// A number, a rating, a text shown as it is (a file name, a field of a file), or a command named.
using MessageArg = std::variant<std::int64_t, Tenths, std::string, CommandName>;

struct Message {
    MessageId id;
    std::vector<MessageArg> args;
    // Messages within this one, rendered in turn: a verdict's parts, a failure's reason.
    std::vector<Message> parts;

    friend bool operator==(const Message&, const Message&) = default;
};

inline Message Say(MessageId id) { return Message{id, {}, {}}; }
inline Message Say(MessageId id, std::vector<MessageArg> args) { return Message{id, std::move(args), {}}; }

}  // namespace vg
