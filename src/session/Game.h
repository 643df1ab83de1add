// The running game: its parts, each with a lifetime of its own, and the commands that join them.
// The session reaches the window only through GameWindow.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/PuzzleAnalysis.h"
#include "editor/Editor.h"
#include "model/Geometry.h"
#include "model/PieceScans.h"
#include "play/PlayState.h"
#include "record/FileRecord.h"
#include "rules/Turn.h"
#include "session/GameWindow.h"
#include "solver/SolverState.h"

namespace vg {

enum class MouseButton { Left, Right, Middle };

class Game {
public:
    explicit Game(GameWindow& window) : window_(window) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The main window's creation: the initial state on an empty 5 by 5 labyrinth.
    void Start();

    // What the window draws from and the tools read: the position with its history, the file
    // record, the editor and the solver.
    const PlayState& Play() const { return play_; }
    const FileRecord& Record() const { return record_; }
    const Editor& Editing() const { return editor_; }
    const SolverState& Solver() const { return solver_; }

    // Full redraw of the window, then the status panels.
    void RedrawBoard();
    void NewEmptyBoard();

    // Turn engine: the hero's step, the monster's reply and the end of the game; a piece's one-cell move. The
    // step returns whether it was made, not refused by a wall or the monster.
    bool HeroStep(int moveCode, ReplayMode replay);
    void MovePiece(Cell from, Cell to, ReplayMode replay);

    // Undo, restart and replay. A replay the player stops (the window says so between its moves) leaves the
    // position where it is, in play: the moves made so far are the history, and redo plays the rest one by one.
    void UndoLastMove();
    void Restart();
    void ReplayMoves(const MoveList& moves);
    // The next move taken back, played again as a live step.
    void RedoMove();
    // A game left in mid-play, taken up again: the moves played silently from the start, as undo rebuilds a
    // position, and made the history; then a full redraw. Returns the moves made.
    int ResumeMoves(const MoveList& moves);

    // Help from the current position: the first move of a shortest escape marked on the board, or
    // that escape played out like a replay whose moves join the history. A position with no escape
    // says what the player can do instead.
    void ShowHint();
    void PlayEscapeFromHere();
    void ShowSolution1Click() { ReplayMoves(record_.Solution()); }

    // Labyrinth files. Both return whether the file was read or written.
    void Open1Click();
    // In Edit mode OK's checks come first; the board is committed and written, and the editing goes on.
    void Save1Click();
    bool LoadLabyrinth(const std::string& fileName);
    bool SaveLabyrinth(bool askName);

    // Editor.
    void Edit1Click();
    void SelectTool(EditTool tool) { editor_.SelectTool(tool); }
    void EditAtPoint(int x, int y);
    void OKButtonClick();
    // Edit mode only: a press back or forward, as far back as the board was when editing began.
    void UndoEdit();
    void RedoEdit();
    // The size dialog's Ok, with interior sizes.
    void StartNewLabyrinth(int interiorRows, int interiorCols);
    // Edit mode only: the pointer dragged with a button held, which draws on the stroke a press on a wall began,
    // and the button released, which ends it.
    void FormMouseMove(int x, int y);
    void FormMouseUp();
    // Edit mode only, each one step of undo: every inner wall taken away, the labyrinth mirrored, turned a
    // quarter clockwise, or given another size with what still fits (see BoardTransforms.h).
    void ClearInnerWalls();
    void MirrorLeftRight();
    void MirrorTopBottom();
    void RotateQuarterTurn();
    void ResizeLabyrinth(int interiorRows, int interiorCols);
    // In Edit mode: OK's checks, then play from the start while the editing waits. While testing: back to
    // editing, as Edit does then, with the undo and redo as they were.
    void TestLabyrinth();

    // Edits made since the labyrinth was last read, written or begun, committed by OK or still on the board; or a
    // generated labyrinth not yet written.
    bool HasUnsavedEdits() const;
    // Before a command that replaces the labyrinth: asks "Save changes?" when there are unsaved edits;
    // true when the command may go on.
    bool SettleUnsavedEdits();

    // The solver's shortest escape from the starting position, offered as a live escape of its length.
    void RecordShortestEscape();
    // A generated labyrinth: new, never stored, its shortest escape already recorded.
    void OpenGeneratedLabyrinth(const Lattice& board, Dimensions dims, MoveList solution);

    // Play input from the keyboard and the mouse (client pixels).
    void FormKeyDown(Key key);
    void FormMouseDown(MouseButton button, int x, int y);

    // Solver: the original game's solver commands, which no menu item, key or control invokes.
    void CopyToSolverBoard(const Lattice& lattice, Dimensions dims) { solver_.CopyToSolverBoard(lattice, dims); }
    int SolveLabyrinth(bool show);
    void Solve1Click();
    void ShowSolve1Click();
    void Modify1Click();

private:
    void MonsterReply(const Turn& turn, ReplayMode replay);
    // After `played` moves of a replay of `moves`: whether the player stopped it there, the rest put off for redo.
    bool ReplayStopped(const MoveList& moves, int played);
    void MarkDeadEnd();
    std::optional<MoveList> EscapeOrWhyNot();
    // `replayed` is 0 for a live escape and 1 for a replay.
    void ReachExit(int replayed);
    // The prompts and writes of recording an escape; false when the recording case offers nothing.
    bool OfferToRecord(MoveList& escape);
    void TakeOverSolution(MoveList& escape);
    // What a save from Edit mode says of a board without an escape, instead of asking.
    static constexpr std::string_view SavedWithoutEscapeText = "Saved; this labyrinth has no escape yet";
    // Whether a board without an escape is questioned before it is committed, or saved all the same.
    enum class EscapeQuestion { Ask, Skip };
    // OK's checks and the commit; false when the board stays in Edit mode.
    bool CommitEdits(EscapeQuestion question);
    bool EscapesOrPlayAnyway();
    bool LacksEscape();
    // File > Save in Edit mode.
    void SaveEdits();
    bool WriteLabyrinth(const std::string& target, FileSource source);
    void ApplyTransform(const BoardTransform& transform);
    // After an undo, a redo or a whole-board edit: as much drawn again as it changed, and the new verdict.
    void ShowEdit(EditScope scope, Dimensions dims);
    void ShowEditFeedback();
    RedrawEdit EditRedrawer();
    // A labyrinth read from `fileName`, or new, sized or generated (an empty name): nothing to restore,
    // nothing unsaved, and the window is told.
    void BeginLabyrinth(const std::string& fileName = {});
    void WriteMoveCount();
    void EnableMenuItems(bool saveEnabled, bool showSolutionEnabled);
    void RedrawPieceCells(const Pieces& pieces);

    GameWindow& window_;
    PlayState play_;
    FileRecord record_;
    Editor editor_;
    SolverState solver_;
};

}  // namespace vg
