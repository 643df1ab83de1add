// The core's JavaScript face: a game whose commands return their outcomes as plain objects, and the tools'
// searches (solve, rate) on a labyrinth's bytes. Nothing here decides a rule; it only passes values across.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "BrowserFiles.h"
#include "OutcomeObjects.h"
#include "PageJourney.h"
#include "analysis/PuzzleAnalysis.h"
#include "analysis/Rating.h"
#include "describe/BoardWords.h"
#include "describe/OutcomeWords.h"
#include "session/Game.h"
#include "solver/Solver.h"

namespace vg::web {

using emscripten::val;

namespace {

// The keys of play by the names of KeyboardEvent.key, less the "Arrow" and with " " as Space.
std::optional<Key> KeyNamed(const std::string& name) {
    if (name == "Up") return Key::Up;
    if (name == "Down") return Key::Down;
    if (name == "Left") return Key::Left;
    if (name == "Right") return Key::Right;
    if (name == "Space") return Key::Space;
    if (name == "Backspace") return Key::Backspace;
    if (name == "Enter") return Key::Enter;
    return std::nullopt;
}

std::optional<Reply> ReplyNamed(const std::string& name) {
    if (name == "Yes") return Reply::Yes;
    if (name == "No") return Reply::No;
    if (name == "Cancel") return Reply::Cancel;
    return std::nullopt;
}

val Bytes(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // A copy, so that the page's bytes outlive any growth of the wasm memory.
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), data));
}

// A labyrinth read as the game reads it, for the searches; the reason when it cannot be read or searched.
std::optional<Message> LoadForSearch(Game& game, const std::string& bytes) {
    game.Start();
    const Outcome opened = game.Open("labyrinth.lbr", FileRead{bytes, std::nullopt});
    for (const Effect& effect : opened.effects) {
        const auto* shown = std::get_if<MessageShown>(&effect);
        if (shown && shown->box == MessageBox::Error) return shown->text;
    }
    return RefuseUnsolvable(game.Play().StoredBoard(), game.Play().Dims());
}

val Refused(const Message& refusal) {
    val result = val::object();
    result.set("refusal", MessageObject(refusal));
    return result;
}

}  // namespace

class WebGame {
public:
    WebGame() : game_(files_) {}

    val Start() { return Spoken({}, game_.Start()); }
    val Open(const std::string& fileName, const std::string& bytes) {
        files_.Keep(fileName, bytes);
        return Spoken({}, game_.Open(fileName, FileRead{bytes, std::nullopt}));
    }
    val KeyDown(const std::string& name) {
        const auto key = KeyNamed(name);
        if (!key) return val::null();
        const Request request = RequestOfKey(*key, game_.Play());
        return Spoken(request, game_.FormKeyDown(*key));
    }
    // A press on a cell, as a left click on its middle.
    val PressCell(int row, int col) {
        const Request request = RequestOfPress(MouseButton::Left, game_.Play());
        return Spoken(request, game_.FormMouseDown(MouseButton::Left, CellPitch * col + CellPitch / 2,
                                                   CellPitch * row + CellPitch / 2));
    }
    // The buttons say what their keys say: undo as Backspace, restart as Enter, redo as the step it plays again.
    val Undo() {
        const Request request = RequestOfKey(Key::Backspace, game_.Play());
        return Spoken(request, game_.UndoLastMove());
    }
    val Redo() {
        const MoveList& undone = game_.Play().UndoneMoves();
        const Request request{
            Asked::Step, undone.CountMoves() ? std::optional<MoveCode>(undone[undone.CountMoves() - 1]) : std::nullopt};
        return Spoken(request, game_.RedoMove());
    }
    val Restart() {
        const Request request = RequestOfKey(Key::Enter, game_.Play());
        return Spoken(request, game_.Restart());
    }
    val Hint() { return Spoken({}, game_.ShowHint()); }
    val ShowSolution() { return Spoken({}, game_.ShowSolution1Click()); }
    val EscapeFromHere() { return Spoken({}, game_.PlayEscapeFromHere()); }
    val ReplayNextMove() { return Spoken({}, game_.ReplayNextMove()); }
    val StopReplay() { return Spoken({}, game_.StopReplay()); }
    val Save() { return Spoken({}, game_.Save1Click()); }
    val SaveAs(const std::string& fileName) { return Spoken({}, game_.SaveAs(fileName)); }
    val Answer(const std::string& name) {
        const auto reply = ReplyNamed(name);
        return reply ? Spoken({}, game_.Answer(*reply)) : val::null();
    }

    // The editor, as the desktop's Edit menu, palette and board reach it; points in the board's units, 20 a cell
    // with a ring of 1, as the page draws it.
    val Edit() { return Spoken({}, game_.Edit1Click()); }
    void SelectTool(int tool) { game_.SelectTool(static_cast<EditTool>(tool)); }
    int Tool() const { return game_.Editing().Tool(); }
    val EditAt(int x, int y) { return Spoken({}, game_.EditAtPoint(x, y)); }
    val DragTo(int x, int y) { return Spoken({}, game_.FormMouseMove(x, y)); }
    void EndStroke() { game_.FormMouseUp(); }
    val Ok() { return Spoken({}, game_.OKButtonClick()); }
    val UndoEdit() { return Spoken({}, game_.UndoEdit()); }
    val RedoEdit() { return Spoken({}, game_.RedoEdit()); }
    val Test() { return Spoken({}, game_.TestLabyrinth()); }
    val ClearWalls() { return Spoken({}, game_.ClearInnerWalls()); }
    val MirrorLeftRight() { return Spoken({}, game_.MirrorLeftRight()); }
    val MirrorTopBottom() { return Spoken({}, game_.MirrorTopBottom()); }
    val Rotate() { return Spoken({}, game_.RotateQuarterTurn()); }
    val Resize(int rows, int cols) { return Spoken({}, game_.ResizeLabyrinth(rows, cols)); }
    val NewLabyrinth(int rows, int cols) { return Spoken({}, game_.StartNewLabyrinth(rows, cols)); }
    // The editor from the keyboard, as the desktop's arrows, Shift+arrows and H, M, X: the cursor moved a cell, the
    // wall on that side of its cell toggled, a piece placed at it; the cursor's cell as {row, col}.
    val MoveEditCursor(const std::string& direction) { return AtCursor(direction, &Game::MoveEditCursor); }
    val ToggleWallAtCursor(const std::string& side) { return AtCursor(side, &Game::ToggleWallAtCursor); }
    val PlaceAtCursor(int tool) { return Spoken({}, game_.PlaceAtCursor(static_cast<EditTool>(tool))); }
    val EditCursor() const {
        const Cell cursor = game_.Editing().Cursor(game_.Play().Board(), game_.Play().Dims());
        val cell = val::object();
        cell.set("row", cursor.row);
        cell.set("col", cursor.col);
        return cell;
    }
    val Verdict() { return MessageObject(game_.EditVerdict()); }
    bool HasUnsavedEdits() const { return game_.HasUnsavedEdits(); }
    val SettleUnsavedEdits() { return Spoken({}, game_.SettleUnsavedEdits()); }
    // A labyrinth the generator found (in a worker, in another instance of the core): sizes with the ring, the
    // lattice as Position() gives it, and its shortest escape's letters; null for sizes no lattice holds.
    val OpenGenerated(int rows, int cols, const val& lattice, const std::string& solution) {
        if (rows < 1 || cols < 1 || 2 * rows + 1 > LatticeSize || 2 * cols + 1 > LatticeSize) return val::null();
        Lattice board{};
        const int width = 2 * cols + 1;
        for (int row = 0; row < 2 * rows + 1; ++row) {
            for (int col = 0; col < width; ++col) board[row][col] = lattice[row * width + col].as<int>();
        }
        MoveList moves;
        for (const char letter : solution) {
            if (const auto move = MoveFromLetter(letter)) moves.AppendMove(*move);
        }
        return Spoken({}, game_.OpenGeneratedLabyrinth(board, Dimensions{rows, cols}, std::move(moves)));
    }

    // The bytes the game last wrote or was handed under `fileName`; null for a name it never saw.
    val FileBytes(const std::string& fileName) const {
        const auto bytes = files_.Bytes(fileName);
        return bytes ? Bytes(*bytes) : val::null();
    }

    // {rows, cols, mode, lattice}: sizes with the ring, the mode's number (GameMode) and the lattice row by row,
    // (2 rows + 1) by (2 cols + 1) values; then the moves made, those to redo and the file's record.
    val Position() const {
        const PlayState& play = game_.Play();
        const Dimensions dims = play.Dims();
        const int width = 2 * dims.colCount + 1;
        const int height = 2 * dims.rowCount + 1;
        val lattice = val::global("Int32Array").new_(width * height);
        for (int row = 0; row < height; ++row) {
            for (int col = 0; col < width; ++col) lattice.set(row * width + col, play.Board()[row][col]);
        }
        val position = val::object();
        position.set("rows", dims.rowCount);
        position.set("cols", dims.colCount);
        position.set("mode", static_cast<int>(play.Mode()));
        position.set("lattice", lattice);
        position.set("history", play.History().Letters());
        position.set("undone", play.UndoneMoves().Letters());
        position.set("fileName", game_.Record().FileName());
        position.set("solutionLength", game_.Record().HasSolution() ? game_.Record().SolutionLength() : -1);
        position.set("solution", game_.Record().Solution().Letters());
        return position;
    }

    // The game left in a labyrinth taken up again, its moves as letters, when the journey finds one (journey.js).
    val Resume(const std::string& letters) {
        MoveList moves;
        for (const char letter : letters) {
            if (const auto move = MoveFromLetter(letter)) moves.AppendMove(*move);
        }
        return Spoken({}, game_.ResumeMoves(moves));
    }
    const Game& Session() const { return game_; }

private:
    val AtCursor(const std::string& name, Outcome (Game::*command)(MoveCode)) {
        const auto key = KeyNamed(name);
        const auto move = key ? MoveOfKey(*key) : std::nullopt;
        return move && *move != MovePass ? Spoken({}, (game_.*command)(*move)) : val::null();
    }

    // The outcome with the words a listener hears of it (`words`, null when there are none, as the desktop's speech
    // says them) and the board in words as it stands after it (`board`), the canvas's label.
    val Spoken(const Request& request, const Outcome& outcome) {
        val object = OutcomeObject(outcome);
        const std::optional<Message> words = OutcomeWords(request, outcome, game_.Play());
        object.set("words", words ? MessageObject(*words) : val::null());
        object.set("board", MessageObject(DescribeBoard(game_.Play())));
        return object;
    }

    BrowserFiles files_;
    Game game_;
};

// The journey's rules around `game`'s commands, over the page's `storage` (JourneyBindings.cpp, web/progress.js).
std::unique_ptr<PageJourney> JourneyOf(const WebGame& game, const val& storage) {
    return std::make_unique<PageJourney>(game.Session(), storage);
}

// What `vantor-cli solve` prints, as {nodes, depth, escaped, path}; {refusal} for a file it refuses.
val Solve(const std::string& bytes) {
    BrowserFiles files;
    Game game(files);
    if (const auto refusal = LoadForSearch(game, bytes)) return Refused(*refusal);
    val result = val::object();
    const SolverOutcome outcome = SolveBoard(game.Play().StoredBoard(), game.Play().Dims());
    result.set("nodes", outcome.searchNodeCount);
    result.set("depth", outcome.searchDepth);
    result.set("escaped", outcome.escaped);
    result.set("path", outcome.path.Letters());
    return result;
}

// The rating as `vantor-cli rate` prints it ("4.5 Medium", or null without an escape); {refusal} as for Solve.
val Rate(const std::string& bytes) {
    BrowserFiles files;
    Game game(files);
    if (const auto refusal = LoadForSearch(game, bytes)) return Refused(*refusal);
    val result = val::object();
    const PuzzleAnalysis analysis = AnalyseLabyrinth(game.Play().StoredBoard(), game.Play().Dims());
    result.set("rating", analysis.rating ? val(RatingText(*analysis.rating)) : val::null());
    result.set("escape", analysis.figures.escape ? val(*analysis.figures.escape) : val::null());
    return result;
}

// The rating as a message for the page to render in the player's language ({rating, escape}, the rating null
// without an escape); {refusal} as for Solve.
val Analyse(const std::string& bytes) {
    BrowserFiles files;
    Game game(files);
    if (const auto refusal = LoadForSearch(game, bytes)) return Refused(*refusal);
    val result = val::object();
    const PuzzleAnalysis analysis = AnalyseLabyrinth(game.Play().StoredBoard(), game.Play().Dims());
    result.set("rating", analysis.rating ? MessageObject(RatingMessage(*analysis.rating)) : val::null());
    result.set("escape", analysis.figures.escape ? val(*analysis.figures.escape) : val::null());
    return result;
}

// The wasm memory as it stands, in bytes: it grows as a search needs it and never shrinks.
double MemoryBytes() {
    return static_cast<double>(EM_ASM_DOUBLE({ return HEAP8.length; }));
}

}  // namespace vg::web

EMSCRIPTEN_BINDINGS(vantor_core) {
    using namespace vg::web;
    emscripten::class_<WebGame>("Game")
        .constructor<>()
        .function("resume", &WebGame::Resume)
        .function("start", &WebGame::Start)
        .function("open", &WebGame::Open)
        .function("keyDown", &WebGame::KeyDown)
        .function("pressCell", &WebGame::PressCell)
        .function("undo", &WebGame::Undo)
        .function("redo", &WebGame::Redo)
        .function("restart", &WebGame::Restart)
        .function("hint", &WebGame::Hint)
        .function("showSolution", &WebGame::ShowSolution)
        .function("escapeFromHere", &WebGame::EscapeFromHere)
        .function("replayNextMove", &WebGame::ReplayNextMove)
        .function("stopReplay", &WebGame::StopReplay)
        .function("save", &WebGame::Save)
        .function("saveAs", &WebGame::SaveAs)
        .function("answer", &WebGame::Answer)
        .function("fileBytes", &WebGame::FileBytes)
        .function("position", &WebGame::Position)
        .function("edit", &WebGame::Edit)
        .function("selectTool", &WebGame::SelectTool)
        .function("tool", &WebGame::Tool)
        .function("editAt", &WebGame::EditAt)
        .function("dragTo", &WebGame::DragTo)
        .function("endStroke", &WebGame::EndStroke)
        .function("ok", &WebGame::Ok)
        .function("undoEdit", &WebGame::UndoEdit)
        .function("redoEdit", &WebGame::RedoEdit)
        .function("test", &WebGame::Test)
        .function("clearWalls", &WebGame::ClearWalls)
        .function("mirrorLeftRight", &WebGame::MirrorLeftRight)
        .function("mirrorTopBottom", &WebGame::MirrorTopBottom)
        .function("rotate", &WebGame::Rotate)
        .function("resize", &WebGame::Resize)
        .function("newLabyrinth", &WebGame::NewLabyrinth)
        .function("moveEditCursor", &WebGame::MoveEditCursor)
        .function("toggleWallAtCursor", &WebGame::ToggleWallAtCursor)
        .function("placeAtCursor", &WebGame::PlaceAtCursor)
        .function("editCursor", &WebGame::EditCursor)
        .function("verdict", &WebGame::Verdict)
        .function("hasUnsavedEdits", &WebGame::HasUnsavedEdits)
        .function("settleUnsavedEdits", &WebGame::SettleUnsavedEdits)
        .function("openGenerated", &WebGame::OpenGenerated);
    emscripten::function("solve", &Solve);
    emscripten::function("rate", &Rate);
    emscripten::function("analyse", &Analyse);
    emscripten::function("memoryBytes", &MemoryBytes);
    emscripten::function("journeyOf", &JourneyOf);
}
