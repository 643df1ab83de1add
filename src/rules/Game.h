// The one object that holds a running game: boards, mode, move lists, file state and editor tool.
#pragma once

#include <optional>
#include <string>

#include "model/Board.h"
#include "model/MoveList.h"
#include "rules/GameMode.h"
#include "rules/GameWindow.h"

namespace vg {

enum EditTool : std::int32_t { ToolNone = 0, ToolHero = 1, ToolMonster = 2, ToolExit = 3 };

// Which dialog's file name is current: where a save without the dialog writes.
enum FileSource : std::int32_t { FileSourceNone = 0, FileSourceOpen = 1, FileSourceSave = 2 };

enum class Key { Space, Left, Up, Right, Down, Backspace, Enter };
enum class MouseButton { Left, Right, Middle };

class Game {
public:
    explicit Game(GameWindow& window) : window_(window) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The main window's creation: the initial state on an empty 5 by 5 labyrinth.
    void Start();

    // What the window draws from.
    const Lattice& PlayBoard() const { return boards_.play; }
    const Lattice& StoredBoard() const { return boards_.stored; }
    Dimensions Dims() const { return boards_.dims; }
    GameMode Mode() const { return mode_; }
    EditTool Tool() const { return editTool_; }
    const MoveList& History() const { return history_; }
    const MoveList& Solution() const { return solution_; }
    bool HasSolution() const { return hasSolution_; }
    int SolutionLength() const { return solutionLength_; }
    bool LabyrinthStored() const { return labyrinthStored_; }
    FileSource CurrentFileSource() const { return fileSource_; }
    const std::string& CurrentFileName() const { return fileName_; }

    // Full redraw of the window, then the status panels.
    void RedrawBoard();
    void NewEmptyBoard();

    // Turn engine and monster pursuit.
    void HeroStep(int moveCode, ReplayMode replay);
    void MovePiece(Cell from, Cell to, ReplayMode replay);
    // `pieces` as an interior scan would find them now.
    void MonsterReply(ReplayMode replay, const Pieces& pieces);
    void MarkDeadEnd();

    // Undo, restart and replay.
    void UndoLastMove();
    void Restart();
    void ReplayMoves(const MoveList& moves);
    void ShowSolution1Click() { ReplayMoves(solution_); }

    // Solution recording; `replayed` is 0 for a live escape and 1 for a replay.
    void ReachExit(int replayed);
    void TakeOverSolution();

    // Labyrinth files. Both return whether the file was read or written.
    void Open1Click();
    void Save1Click() { SaveLabyrinth(true); }
    bool LoadLabyrinth(const std::string& fileName);
    bool SaveLabyrinth(bool askName);

    // Editor.
    void Edit1Click();
    void SelectTool(EditTool tool) { editTool_ = tool; }
    void EditAtPoint(int x, int y);
    void OKButtonClick();
    // The size dialog's Ok, with interior sizes.
    void StartNewLabyrinth(int interiorRows, int interiorCols);

    // Play input from the keyboard and the mouse (client pixels).
    void FormKeyDown(Key key);
    void FormMouseDown(MouseButton button, int x, int y);

    // Solver.
    void CopyToSolverBoard(const Lattice& lattice, Dimensions dims);
    int SolveLabyrinth(bool show);
    void Solve1Click();
    void ShowSolve1Click();
    void Modify1Click() { CopyToSolverBoard(boards_.stored, boards_.dims); }
    const MoveList& SolverPath() const { return solverPath_; }

private:
    void WriteMoveCount();
    std::optional<Cell> LastHeroAfterStep(Cell from, std::optional<Cell> to) const;
    void SetMenuItems(bool saveEnabled, bool showSolutionEnabled);
    void PlaceExit(Cell cell);
    void PlacePiece(Cell cell, CellCode piece);
    void RedrawPieceCells(const Pieces& pieces);

    GameWindow& window_;
    Boards boards_;
    GameMode mode_ = ModePlay;
    MoveList history_;
    MoveList solution_;
    int solutionLength_ = -1;
    bool hasSolution_ = false;
    bool labyrinthStored_ = false;
    FileSource fileSource_ = FileSourceNone;
    std::string fileName_;  // the file last actually read or written
    EditTool editTool_ = ToolNone;

    Lattice solverBoard_{};
    Dimensions solverDims_;
    MoveList solverPath_;
};

}  // namespace vg
