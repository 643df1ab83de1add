// The running game: its parts, each with a lifetime of its own, and the commands that join them.
// The session reaches the window only through GameWindow.
#pragma once

#include <optional>
#include <string>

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

    // Turn engine: the hero's step, the monster's reply and the end of the game; a piece's one-cell move.
    void HeroStep(int moveCode, ReplayMode replay);
    void MovePiece(Cell from, Cell to, ReplayMode replay);

    // Undo, restart and replay.
    void UndoLastMove();
    void Restart();
    void ReplayMoves(const MoveList& moves);
    // The next move taken back, played again as a live step.
    void RedoMove();

    // Help from the current position: the first move of a shortest escape marked on the board, or
    // that escape played out like a replay whose moves join the history. A position with no escape
    // says what the player can do instead.
    void ShowHint();
    void PlayEscapeFromHere();
    void ShowSolution1Click() { ReplayMoves(record_.Solution()); }

    // Labyrinth files. Both return whether the file was read or written.
    void Open1Click();
    void Save1Click() { SaveLabyrinth(true); }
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

    // Edits made since the labyrinth was last read, written or begun, committed by OK or still on the board.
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

    // Solver.
    void CopyToSolverBoard(const Lattice& lattice, Dimensions dims) { solver_.CopyToSolverBoard(lattice, dims); }
    int SolveLabyrinth(bool show);
    void Solve1Click();
    void ShowSolve1Click();
    void Modify1Click() { CopyToSolverBoard(play_.StoredBoard(), play_.Dims()); }

private:
    void MonsterReply(const Turn& turn, ReplayMode replay);
    void MarkDeadEnd();
    std::optional<MoveList> EscapeOrWhyNot();
    // `replayed` is 0 for a live escape and 1 for a replay.
    void ReachExit(int replayed);
    // The prompts and writes of recording an escape; false when the recording case offers nothing.
    bool OfferToRecord(MoveList& escape);
    void TakeOverSolution(MoveList& escape);
    // OK's checks and the commit; false when the board stays in Edit mode.
    bool CommitEdits();
    bool EscapesOrPlayAnyway();
    void ShowEditFeedback();
    RedrawEdit EditRedrawer();
    // The labyrinth is new, read or written: nothing to restore, nothing unsaved.
    void BeginLabyrinth();
    void WriteMoveCount();
    void EnableMenuItems(bool saveEnabled, bool showSolutionEnabled);
    void RedrawPieceCells(const Pieces& pieces);

    GameWindow& window_;
    PlayState play_;
    FileRecord record_;
    Editor editor_;
    SolverState solver_;
    // What Edit cleared, restored by an OK that finds the board unchanged.
    std::optional<FileRecord> recordBeforeEdit_;
    bool unsavedEdits_ = false;  // committed edits since the labyrinth was last read, written or begun
    // The verdicts' analyses and OK's search, which keep their memory from one edit to the next.
    AnalysisWorkspace editAnalysis_;
    SolverWorkspace editSolver_;
};

}  // namespace vg
