// What a command of the session did, as data: the effects in the order they happened, the turn's outcome, the
// question it waits on and the moves a replay still has to play. A front end plays it; nothing is read back.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"
#include "rules/GameMode.h"
#include "rules/Turn.h"
#include "texts/Message.h"

namespace vg {

enum class MenuItem { Save1, ShowSolution1 };
enum class StatusPanel { Size = 0, Moves = 1, Solution = 2, Mode = 3 };
enum class MessageBox { Plain, Error };

// The whole board as the command left it: its size, its mode and the palette row may have changed. No step of the
// same outcome follows it, so a front end draws it from the session's board as it stands.
struct BoardShown {};
// One cell or wall slot now holds `content` (a cell code, or a slot's open or wall).
struct CellShown {
    Cell cell;
    std::int32_t content;
};
struct SlotShown {
    LatticePos slot;
    std::int32_t content;
};
// A piece moved by one cell, to be shown sliding: the cells it leaves and reaches are drawn at its start and end.
struct PieceStep {
    Piece piece;
    Cell from;
    Cell to;

    friend bool operator==(const PieceStep&, const PieceStep&) = default;
};
struct PanelShown {
    StatusPanel panel;
    Message text;
};
struct MenuItemShown {
    MenuItem item;
    bool enabled;
};
// A mark over one cell (the hint) and a short text over the board: gone at the next input or redraw, no box to close.
struct HintShown {
    Cell cell;
};
struct NoticeShown {
    Message text;
};
struct MessageShown {
    MessageBox box;
    Message text;
};
// The editor's verdict may have changed: it is worked out (Game::EditVerdict, a search) when the front end draws it.
struct VerdictChanged {};
// The editor's shortest escape drawn over the board: the hero's cells from its start to the exit, a cell repeated
// where it waits. Empty: the path shown is gone (an edit, the end of editing).
struct EscapeShown {
    std::vector<Cell> heroPath;
};
// A labyrinth began: read from `fileName`, or new, sized or generated (an empty name). What the front end keeps of
// the labyrinth before (help given, its place in a folder) starts afresh.
struct LabyrinthBegun {
    std::string fileName;
};
// The labyrinth was written to `fileName`, which it is known by from now on.
struct LabyrinthWritten {
    std::string fileName;
};
// The player's escape of `moves` moves became the labyrinth's solution.
struct SolutionRecorded {
    int moves;
};
// How many moves of a shown solution are made: the moves panel counts them while the replay runs, though the
// player's own count stays what it is.
struct ReplayProgress {
    int movesMade;
};

using Effect = std::variant<BoardShown, CellShown, SlotShown, PieceStep, PanelShown, MenuItemShown, HintShown,
                            NoticeShown, MessageShown, VerdictChanged, LabyrinthBegun, LabyrinthWritten,
                            SolutionRecorded, ReplayProgress, EscapeShown>;

// What a question asks, and so which answers it takes: Yes or Cancel for the OK/Cancel boxes; Yes (save), No
// (discard) or Cancel for unsaved edits; a name (Game::SaveAs, Game::Open) or Cancel for the file dialogs.
enum class QuestionId {
    RecordLabyrinthAndSolution,
    RecordSolution,
    RecordBetterSolution,
    PlayWithoutEscape,
    SaveChanges,
    FileToOpen,
    FileToSaveAs,
};
enum class Reply { Yes, No, Cancel };

struct Question {
    QuestionId id;
    Message text;
    Message caption;
};

// How the unsaved edits were settled before a command that replaces the labyrinth: it may go on, or it stops.
enum class Settlement { GoOn, Stop };

struct Outcome {
    std::vector<Effect> effects;
    // The hero's move, when the command made one (a blocked one included).
    std::optional<TurnOutcome> turn;
    // The question the session waits on; any command but its answer drops it unanswered.
    std::optional<Question> question;
    // A replay's moves still to play, one at a time with Game::ReplayNextMove, or to stop with Game::StopReplay.
    MoveList replay;
    std::optional<Settlement> settled;

    // The effects of `later`, after these; its question, replay and settlement are the ones that stand now.
    void Append(Outcome later);
    template <typename Kind>
    bool Has() const {
        for (const Effect& effect : effects) {
            if (std::holds_alternative<Kind>(effect)) return true;
        }
        return false;
    }
};

}  // namespace vg
