// The running game: its parts, each with a lifetime of its own, and the commands that join them. Every command
// returns what it did (Outcome.h); when it returns, the game's state is final, and nothing waits on a front end.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "editor/Editor.h"
#include "model/Geometry.h"
#include "model/PieceScans.h"
#include "play/PlayState.h"
#include "record/FileRecord.h"
#include "rules/Turn.h"
#include "session/LabyrinthFiles.h"
#include "session/Outcome.h"
#include "session/WayOutWatch.h"
#include "solver/SolverState.h"

namespace vg {

enum class MouseButton { Left, Right, Middle };
// A save under the name the labyrinth is known by, or under a name the player gives.
enum class SaveChoice { CurrentName, AskName };
// Whether the solver's two boxes are shown.
enum class SolverBoxes { Shown, Hidden };

class Game {
public:
    // Labyrinths are read and written through `files`: the disk, unless a front end keeps them elsewhere.
    explicit Game(LabyrinthFiles& files = Disk());
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The main window's creation: the initial state on an empty 5 by 5 labyrinth.
    Outcome Start();

    // What a front end draws from and the tools read: the position with its history, the file record, the
    // editor and the solver.
    const PlayState& Play() const { return play_; }
    const FileRecord& Record() const { return record_; }
    const Editor& Editing() const { return editor_; }
    const SolverState& Solver() const { return solver_; }
    // The question the game waits on, if any. Any command but an answer drops it unanswered.
    const std::optional<Question>& Pending() const { return question_; }
    // The editor's verdict on the board as it stands: a search, so a front end asks only when it draws.
    Message EditVerdict();

    // The whole board again, then the status panels.
    Outcome RedrawBoard();

    // Turn engine: the hero's step, the monster's reply and the end of the game; a piece's one-cell move.
    Outcome HeroStep(MoveCode move);
    Outcome MovePiece(Cell from, Cell to);

    // Undo, restart, redo and a game taken up again.
    Outcome UndoLastMove();
    Outcome Restart();
    // The next move taken back, played again as a live step.
    Outcome RedoMove();
    // A game left in mid-play: the moves played silently from the start, as undo rebuilds a position, and made the
    // history; then a full redraw. A game longer than any player makes (a hand-edited or damaged record) is not
    // taken up, so that the start never waits on it: the labyrinth begins at its start.
    static constexpr int MaxResumedMoves = 50'000;
    Outcome ResumeMoves(const MoveList& moves);

    // Replays: the starting position (Show Solution) or the position as it stands (the escape from here), and the
    // moves to play in Outcome::replay. A front end plays them one by one; a replay the player stops leaves the
    // position where it is, in play: the moves made so far are the history, and redo plays the rest one by one.
    Outcome ShowSolution1Click();
    Outcome PlayEscapeFromHere();
    Outcome ReplayNextMove();
    Outcome StopReplay();

    // Help from the current position: the first move of a shortest escape marked on the board. A position with no
    // escape says what the player can do instead.
    Outcome ShowHint();

    // Labyrinth files. Open asks for a name (after the unsaved edits are settled), which LoadLabyrinth or Open
    // answers; Save asks for one only in Edit mode or before the labyrinth has a name, which SaveAs answers.
    Outcome Open1Click();
    Outcome Save1Click();
    Outcome LoadLabyrinth(const std::string& fileName);
    // A labyrinth handed in as read elsewhere: its bytes, or why it could not be read.
    Outcome Open(const std::string& fileName, const FileRead& read);
    Outcome SaveLabyrinth(SaveChoice choice);
    Outcome SaveAs(const std::string& fileName);
    // The answer to the question pending: Yes (OK, Save), No (Discard) or Cancel.
    Outcome Answer(Reply reply);

    // Editor.
    Outcome Edit1Click();
    void SelectTool(EditTool tool) { editor_.SelectTool(tool); }
    Outcome EditAtPoint(int x, int y);
    Outcome OKButtonClick();
    // Edit mode only: a press back or forward, as far back as the board was when editing began.
    Outcome UndoEdit();
    Outcome RedoEdit();
    // The size dialog's Ok, with interior sizes.
    Outcome StartNewLabyrinth(int interiorRows, int interiorCols);
    // Edit mode only: the pointer dragged with a button held, which draws on the stroke a press on a wall began,
    // and the button released, which ends it.
    Outcome FormMouseMove(int x, int y);
    void FormMouseUp() { editor_.EndStroke(); }
    // Edit mode only, each one step of undo: every inner wall taken away, the labyrinth mirrored, turned a
    // quarter clockwise, or given another size with what still fits (see BoardTransforms.h).
    Outcome ClearInnerWalls();
    Outcome MirrorLeftRight();
    Outcome MirrorTopBottom();
    Outcome RotateQuarterTurn();
    Outcome ResizeLabyrinth(int interiorRows, int interiorCols);
    // Edit mode only, the editor from the keyboard: the cell cursor moved a cell; the wall on one side of its cell
    // toggled; the hero, the monster or the exit placed at it (the exit on the rim nearest it). Each edit is one
    // step of undo; the cells the cursor leaves and reaches are drawn again.
    Outcome MoveEditCursor(MoveCode direction);
    Outcome ToggleWallAtCursor(MoveCode side);
    Outcome PlaceAtCursor(EditTool tool);
    // In Edit mode: OK's checks, then play from the start while the editing waits. While testing: back to
    // editing, as Edit does then, with the undo and redo as they were.
    Outcome TestLabyrinth();
    // Edit mode only: the board played at once as its pieces stand, without OK's question about an escape (the
    // pieces must still be there); back to editing as from Test.
    Outcome TestFromHere();
    // Edit mode only: the path of the shortest escape the verdict knows drawn over the board and told, until the
    // next edit or the end of editing.
    Outcome ShowEditedEscape();

    // Edits made since the labyrinth was last read, written or begun, committed by OK or still on the board; or a
    // generated labyrinth not yet written.
    bool HasUnsavedEdits() const;
    // Before a command that replaces the labyrinth: asks "Save changes?" when there are unsaved edits. The outcome
    // that ends the question (or this one, when nothing is asked) says whether the command may go on.
    Outcome SettleUnsavedEdits();

    // The solver's shortest escape from the starting position, offered as a live escape of its length.
    Outcome RecordShortestEscape();
    // A generated labyrinth: new, never stored, its shortest escape already recorded.
    Outcome OpenGeneratedLabyrinth(const Lattice& board, Dimensions dims, MoveList solution);
    // The labyrinth as a code (files/LabyrinthCode.h): the bytes a save would write, its solution with them.
    std::string LabyrinthCode() const;
    // A labyrinth handed in as a code or a whole link: new, in no file, so unsaved. A code that cannot be read says
    // why and changes nothing.
    Outcome OpenLabyrinthCode(const std::string& codeOrLink);

    // Play input from the keyboard and the mouse (client pixels).
    Outcome FormKeyDown(Key key);
    Outcome FormMouseDown(MouseButton button, int x, int y);

    // Solver: the original game's solver commands, which no menu item, key or control invokes.
    void CopyToSolverBoard(const Lattice& lattice, Dimensions dims) { solver_.CopyToSolverBoard(lattice, dims); }
    Outcome SolveLabyrinth(SolverBoxes boxes);
    Outcome Solve1Click();
    Outcome ShowSolve1Click();
    void Modify1Click() { CopyToSolverBoard(play_.StoredBoard(), play_.Dims()); }

    // The note after a move into a position with no escape, once a line of play (WayOutWatch.h). It needs the
    // labyrinth's lost positions, which a front end finds (LostPositions::Of) away from its input whenever
    // NeedsLostPositions says so, and hands in for the stored board it found them on.
    void ChooseWayOutWarning(WayOutWarning warning) { wayOut_.Choose(warning); }
    bool NeedsLostPositions() const;
    void KnowLostPositions(const Lattice& stored, Dimensions dims, std::shared_ptr<const LostPositions> lost) {
        wayOut_.Know(stored, dims, std::move(lost));
    }

private:
    enum class ReplayKind { Solution, EscapeFromHere };
    struct Replay {
        ReplayKind kind;
        MoveList moves;
        int played = 0;
        MoveList made = {};  // of a shown solution: the moves that were not refused
    };
    // What the question pending goes on to once it is answered.
    enum class SaveUse { Plain, Recording, Edits, Settle, SettleEdits };
    enum class AfterSettle { Report, AskFileToOpen };
    // Play from the start; the same for a save, whose file gets the shortest escape unless one as short is
    // recorded; or a test.
    enum class CommitUse { Play, Save, Test };
    struct Followup {
        RecordingCase recording = RecordingCase::Nothing;
        std::optional<MoveList> escape;  // the solver's escape offered; none: the history's
        CommitUse commit = CommitUse::Play;
        SaveUse save = SaveUse::Plain;
        AfterSettle afterSettle = AfterSettle::Report;

        static Followup Recording(RecordingCase recording, std::optional<MoveList> escape);
        static Followup Commit(CommitUse use);
        static Followup Save(SaveUse use, AfterSettle after = AfterSettle::Report);
        static Followup Settle(AfterSettle after);
    };

    // Runs one command: what it and the commands it calls report, as one outcome.
    template <typename Body>
    Outcome Reported(Body&& body);
    void Show(Effect effect) { outcome_.effects.push_back(std::move(effect)); }
    void Ask(QuestionId id, Message text, Message caption, Followup followup);

    TurnOutcome Step(MoveCode move, ReplayMode replay);
    void MovePiece(Cell from, Cell to, ReplayMode replay);
    void MonsterReply(const Turn& turn, ReplayMode replay);
    void MarkDeadEnd();
    void ReachExit(ReplayMode replay);
    void ReplayMoves(ReplayKind kind, MoveList moves);
    void EndReplay();
    std::optional<MoveList> EscapeOrWhyNot();

    // The prompts and writes of recording an escape; false when the recording case offers nothing.
    bool OfferToRecord(std::optional<MoveList> escape);
    void RecordEscape(const Followup& followup);
    void TakeOverSolution(MoveList& escape);

    // OK's checks and the commit; false when the board stays in Edit mode (or a question decides).
    enum class EscapeQuestion { Ask, Skip };
    bool CommitEdits(EscapeQuestion question, CommitUse use);
    void FinishCommit(CommitUse use);
    // The edited board committed with the solution it can keep (EditedSolution.cpp); true when the record holds
    // a solution again, or came back as Edit found it.
    enum class ShortestEscape { Record, Leave };
    bool CommitEditedBoard(ShortestEscape shortest);
    std::optional<MoveList> SolutionStillEscaping() const;
    void RecordShortestIfShorter();
    bool LacksEscape();
    void SaveEdits();
    // True when the file was written.
    bool SaveEditsAs(const std::string& target, FileSource source);
    void Settle(AfterSettle after);
    void SaveChangesFirst(AfterSettle after);
    void Settled(Settlement settlement, AfterSettle after);
    void AfterSaveAnswered(const Followup& followup, bool written);
    bool WriteLabyrinth(const std::string& target, FileSource source);
    void ApplyTransform(const BoardTransform& transform, MessageId edit);
    // After an undo, a redo or a whole-board edit: as much drawn again as it changed, and the new verdict.
    void ShowEdit(EditScope scope, Dimensions dims);
    // The board was edited: the escape's path shown goes, and the verdict is new.
    void EditChanged();
    void HideEscape();
    RedrawEdit EditRedrawer();
    void EnterEditing();
    // A labyrinth read from `fileName`, or new, sized or generated (an empty name): nothing to restore,
    // nothing unsaved, and the front end is told.
    void BeginLabyrinth(const std::string& fileName = {});
    // The note of a level read from `fileName` that begins a chapter of its folder (ChapterNote.cpp).
    void NoteChapterBegun(const std::string& fileName);
    void ShowBoard();
    void ShowPanel(StatusPanel panel, Message text) { Show(PanelShown{panel, std::move(text)}); }
    void WriteMoveCount();
    void EnableMenuItem(MenuItem item, bool enabled) { Show(MenuItemShown{item, enabled}); }
    void EnableMenuItems(bool saveEnabled, bool showSolutionEnabled);
    void RedrawCell(Cell cell) { Show(CellShown{cell, At(play_.Board(), cell)}); }
    void RedrawPieceCells(const Pieces& pieces);
    void ShowMessage(Message text) { Show(MessageShown{MessageBox::Plain, std::move(text)}); }
    void ShowError(Message text) { Show(MessageShown{MessageBox::Error, std::move(text)}); }
    void ShowNotice(Message text) { Show(NoticeShown{std::move(text)}); }

    LabyrinthFiles& files_;
    PlayState play_;
    FileRecord record_;
    Editor editor_;
    SolverState solver_;
    WayOutWatch wayOut_;
    // What the command running has done so far, and how deep commands call commands.
    Outcome outcome_;
    int depth_ = 0;
    std::optional<Question> question_;
    Followup followup_;
    std::optional<Replay> replay_;
};

// A command called by another reports into the outermost command's outcome, which alone is returned. The question
// pending and the replay's moves to play are those that stand when the outermost command ends.
template <typename Body>
Outcome Game::Reported(Body&& body) {
    if (depth_ == 0) {
        outcome_ = {};
        question_.reset();
    }
    ++depth_;
    body();
    if (--depth_ > 0) return {};
    outcome_.question = question_;
    if (replay_) {
        for (int index = replay_->played; index < replay_->moves.CountMoves(); ++index) {
            outcome_.replay.AppendMove(replay_->moves[index]);
        }
    }
    return std::exchange(outcome_, {});
}

}  // namespace vg
