// Every field a front end plays is passed on; names are the C++ ones, so the page reads Outcome.h as its reference.
#include "OutcomeObjects.h"

#include <string>
#include <type_traits>

#include "texts/EnglishText.h"

namespace vg::web {

using emscripten::val;

namespace {

// TurnNamed in JourneyBindings.cpp reads these names back; a name changed here alone would make
// the journey miss that turn.
const char* TurnName(TurnOutcome turn) {
    switch (turn) {
    case TurnOutcome::Blocked: return "Blocked";
    case TurnOutcome::Moved: return "Moved";
    case TurnOutcome::Caught: return "Caught";
    case TurnOutcome::Escaped: return "Escaped";
    }
    // The switch has no default, so a compiler that checks enum switches can point out a missing
    // case; this line only serves a value outside the cases.
    return "";
}

// The page tells questions apart by this name; their wording travels separately as messages in
// OutcomeObject.
const char* QuestionName(QuestionId id) {
    switch (id) {
    case QuestionId::RecordLabyrinthAndSolution: return "RecordLabyrinthAndSolution";
    case QuestionId::RecordSolution: return "RecordSolution";
    case QuestionId::RecordBetterSolution: return "RecordBetterSolution";
    case QuestionId::PlayWithoutEscape: return "PlayWithoutEscape";
    case QuestionId::SaveChanges: return "SaveChanges";
    case QuestionId::FileToOpen: return "FileToOpen";
    case QuestionId::FileToSaveAs: return "FileToSaveAs";
    }
    return "";
}

const char* PanelName(StatusPanel panel) {
    switch (panel) {
    case StatusPanel::Size: return "Size";
    case StatusPanel::Moves: return "Moves";
    case StatusPanel::Solution: return "Solution";
    case StatusPanel::Mode: return "Mode";
    }
    return "";
}

// Every item but Save1 goes out as ShowSolution, so a further menu item needs its own case here
// first.
const char* MenuItemName(MenuItem item) { return item == MenuItem::Save1 ? "Save" : "ShowSolution"; }
// Lower case, unlike the other names; whatever is not the hero is the monster.
const char* PieceName(Piece piece) { return piece == Piece::Hero ? "hero" : "monster"; }

val CellObject(Cell cell) {
    val object = val::object();
    object.set("row", cell.row);
    object.set("col", cell.col);
    return object;
}

// The page tells an argument's kind by its JavaScript shape: a number, a string, {tenths} or
// {command}.
val ArgObject(const MessageArg& arg) {
    return std::visit(
        [](const auto& value) -> val {
            using Kind = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Kind, std::int64_t>) {
                // A double becomes a plain JavaScript number, which a 64-bit integer would not;
                // whole numbers are exact up to 2^53.
                return val(static_cast<double>(value));
            } else if constexpr (std::is_same_v<Kind, Tenths>) {
                // Wrapped, so that 45 tenths, to be shown as 4.5, cannot be taken for a plain 45.
                val object = val::object();
                object.set("tenths", value.value);
                return object;
            } else if constexpr (std::is_same_v<Kind, std::string>) {
                return val(value);
            } else {
                // Takes whatever kind is left. A new argument kind that converts to int would also
                // land here and pass for a command, so give it a branch above.
                val object = val::object();
                object.set("command", static_cast<int>(value));
                return object;
            }
        },
        arg);
}

// Each effect's object starts here; `kind` is the field by which PageJourney::Heard picks the
// effects it needs.
val Kind(const char* name) {
    val object = val::object();
    object.set("kind", name);
    return object;
}

// The branch is chosen at compile time for each type of effect, so a branch may use fields that
// only its own type has.
val EffectObject(const Effect& effect) {
    return std::visit(
        [](const auto& shown) -> val {
            using Shown = std::decay_t<decltype(shown)>;
            if constexpr (std::is_same_v<Shown, BoardShown>) {
                // Carries no lattice; the page can read that from Game.position().
                return Kind("BoardShown");
            } else if constexpr (std::is_same_v<Shown, CellShown>) {
                val object = Kind("CellShown");
                object.set("cell", CellObject(shown.cell));
                object.set("content", shown.content);
                return object;
            } else if constexpr (std::is_same_v<Shown, SlotShown>) {
                val object = Kind("SlotShown");
                // Row and column lie directly in the effect, not in a nested object as a cell's
                // do.
                object.set("row", shown.slot.row);
                object.set("col", shown.slot.col);
                object.set("content", shown.content);
                return object;
            } else if constexpr (std::is_same_v<Shown, PieceStep>) {
                val object = Kind("PieceStep");
                object.set("piece", PieceName(shown.piece));
                object.set("from", CellObject(shown.from));
                object.set("to", CellObject(shown.to));
                return object;
            } else if constexpr (std::is_same_v<Shown, PanelShown>) {
                val object = Kind("PanelShown");
                object.set("panel", PanelName(shown.panel));
                object.set("text", MessageObject(shown.text));
                return object;
            } else if constexpr (std::is_same_v<Shown, MenuItemShown>) {
                val object = Kind("MenuItemShown");
                object.set("item", MenuItemName(shown.item));
                object.set("enabled", shown.enabled);
                return object;
            } else if constexpr (std::is_same_v<Shown, HintShown>) {
                val object = Kind("HintShown");
                object.set("cell", CellObject(shown.cell));
                return object;
            } else if constexpr (std::is_same_v<Shown, NoticeShown>) {
                val object = Kind("NoticeShown");
                object.set("text", MessageObject(shown.text));
                return object;
            } else if constexpr (std::is_same_v<Shown, MessageShown>) {
                val object = Kind("MessageShown");
                // Any box other than Error goes out as "Plain".
                object.set("box", shown.box == MessageBox::Error ? "Error" : "Plain");
                object.set("text", MessageObject(shown.text));
                return object;
            } else if constexpr (std::is_same_v<Shown, VerdictChanged>) {
                return Kind("VerdictChanged");
            } else if constexpr (std::is_same_v<Shown, LabyrinthBegun>) {
                val object = Kind("LabyrinthBegun");
                // May be empty; Heard checks for that before it keeps the name as the last
                // labyrinth.
                object.set("fileName", shown.fileName);
                return object;
            } else if constexpr (std::is_same_v<Shown, LabyrinthWritten>) {
                val object = Kind("LabyrinthWritten");
                object.set("fileName", shown.fileName);
                return object;
            } else if constexpr (std::is_same_v<Shown, SolutionRecorded>) {
                val object = Kind("SolutionRecorded");
                // Heard reads this back as an int to rebuild the effect for the journey's rules.
                object.set("moves", shown.moves);
                return object;
            } else if constexpr (std::is_same_v<Shown, ReplayProgress>) {
                val object = Kind("ReplayProgress");
                object.set("movesMade", shown.movesMade);
                return object;
            } else {
                // A new type of effect without a branch above stops the build here instead of
                // going out as an escape.
                static_assert(std::is_same_v<Shown, EscapeShown>);
                val object = Kind("EscapeShown");
                val cells = val::array();
                // Pushed in the path's own order, so the page can draw it from first cell to last.
                for (const Cell cell : shown.heroPath) cells.call<void>("push", CellObject(cell));
                object.set("heroPath", cells);
                return object;
            }
        },
        effect);
}

}  // namespace

// Calls itself for the parts, so each part is a full message with its own id, arguments and
// English; a message without parts ends the descent. `args` and `parts` are arrays even when
// empty, so the page can loop over them unchecked.
val MessageObject(const Message& message) {
    val args = val::array();
    for (const MessageArg& arg : message.args) args.call<void>("push", ArgObject(arg));
    val parts = val::array();
    for (const Message& part : message.parts) parts.call<void>("push", MessageObject(part));
    val object = val::object();
    // The number, not a name as for turns and effects: whatever the page looks up by id must
    // follow the enum's numbering.
    object.set("id", static_cast<int>(message.id));
    object.set("args", args);
    object.set("parts", parts);
    // The whole message in English, parts included in the message handed over, for a page that has
    // no text of its own for the id.
    object.set("english", EnglishText(message));
    return object;
}

// The effects keep the order in which the game gave them. A turn, question or settlement that is
// absent is set to null, not left out. WebGame::Spoken adds `words` and `board` to the object made
// here.
val OutcomeObject(const Outcome& outcome) {
    val effects = val::array();
    for (const Effect& effect : outcome.effects) effects.call<void>("push", EffectObject(effect));
    val object = val::object();
    object.set("effects", effects);
    object.set("turn", outcome.turn ? val(TurnName(*outcome.turn)) : val::null());
    if (outcome.question) {
        val question = val::object();
        question.set("id", QuestionName(outcome.question->id));
        question.set("text", MessageObject(outcome.question->text));
        question.set("caption", MessageObject(outcome.question->caption));
        object.set("question", question);
    } else {
        object.set("question", val::null());
    }
    // Moves as one string of letters, the form Position() uses for the history.
    object.set("replay", outcome.replay.Letters());
    // Three cases for the page: null when nothing was settled, "GoOn", and "Stop" for any other
    // settlement.
    object.set("settled", outcome.settled ? val(*outcome.settled == Settlement::GoOn ? "GoOn" : "Stop") : val::null());
    return object;
}

}  // namespace vg::web
