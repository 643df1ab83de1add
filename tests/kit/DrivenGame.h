// A game whose every command is played to its end by a recording front end, for tests that read the game's state
// and the front end's lines after each command.
#pragma once

#include <string>

#include "RecordingFront.h"
#include "session/Game.h"

namespace vg::test {

// Passes commands on to a Game and has the RecordingFront play each Outcome before the test gets
// it back. Every method that returns an Outcome goes through Played; the accessors and the void
// commands reach the game directly. A test can therefore check the game's state and the front
// end's lines right after a call. The game is owned here, while the front end belongs to the
// caller, who reads its lines.
class DrivenGame {
public:
    // Keeps a reference to the front end, so it must outlive this object; GameTest declares its
    // window before its game for that reason. The constructor does not start the game.
    explicit DrivenGame(RecordingFront& front, LabyrinthFiles& files = Disk()) : front_(front), game_(files) {}

    // A command called on the game returned here bypasses Played, so its Outcome is not played by
    // the front end. TakeSnapshot uses it only to read.
    Game& Session() { return game_; }
    const PlayState& Play() const { return game_.Play(); }
    const FileRecord& Record() const { return game_.Record(); }
    const Editor& Editing() const { return game_.Editing(); }
    const SolverState& Solver() const { return game_.Solver(); }
    bool HasUnsavedEdits() const { return game_.HasUnsavedEdits(); }
    // Returns no Outcome, so there is nothing for the front end to play; the same holds for the
    // other void commands below.
    void SelectTool(EditTool tool) { game_.SelectTool(tool); }
    void FormMouseUp() { game_.FormMouseUp(); }
    void CopyToSolverBoard(const Lattice& lattice, Dimensions dims) { game_.CopyToSolverBoard(lattice, dims); }
    void Modify1Click() { game_.Modify1Click(); }

    // The game's own Start runs first, as the argument, and Played then hands its Outcome on. The
    // other commands follow the same order, so the front end meets a game that the command has
    // already changed.
    Outcome Start() { return Played(game_.Start()); }
    Outcome RedrawBoard() { return Played(game_.RedrawBoard()); }
    Outcome HeroStep(MoveCode move) { return Played(game_.HeroStep(move)); }
    Outcome MovePiece(Cell from, Cell to) { return Played(game_.MovePiece(from, to)); }
    Outcome UndoLastMove() { return Played(game_.UndoLastMove()); }
    Outcome Restart() { return Played(game_.Restart()); }
    Outcome RedoMove() { return Played(game_.RedoMove()); }
    Outcome ResumeMoves(const MoveList& moves) { return Played(game_.ResumeMoves(moves)); }
    Outcome ShowSolution1Click() { return Played(game_.ShowSolution1Click()); }
    Outcome PlayEscapeFromHere() { return Played(game_.PlayEscapeFromHere()); }
    Outcome ShowHint() { return Played(game_.ShowHint()); }
    Outcome Open1Click() { return Played(game_.Open1Click()); }
    Outcome Save1Click() { return Played(game_.Save1Click()); }
    Outcome LoadLabyrinth(const std::string& fileName) { return Played(game_.LoadLabyrinth(fileName)); }
    Outcome SaveLabyrinth(SaveChoice choice) { return Played(game_.SaveLabyrinth(choice)); }
    Outcome Edit1Click() { return Played(game_.Edit1Click()); }
    Outcome EditAtPoint(int x, int y) { return Played(game_.EditAtPoint(x, y)); }
    Outcome OKButtonClick() { return Played(game_.OKButtonClick()); }
    Outcome UndoEdit() { return Played(game_.UndoEdit()); }
    Outcome RedoEdit() { return Played(game_.RedoEdit()); }
    Outcome StartNewLabyrinth(int rows, int cols) { return Played(game_.StartNewLabyrinth(rows, cols)); }
    Outcome FormMouseMove(int x, int y) { return Played(game_.FormMouseMove(x, y)); }
    Outcome MoveEditCursor(MoveCode direction) { return Played(game_.MoveEditCursor(direction)); }
    Outcome ToggleWallAtCursor(MoveCode side) { return Played(game_.ToggleWallAtCursor(side)); }
    Outcome PlaceAtCursor(EditTool tool) { return Played(game_.PlaceAtCursor(tool)); }
    Outcome ClearInnerWalls() { return Played(game_.ClearInnerWalls()); }
    Outcome MirrorLeftRight() { return Played(game_.MirrorLeftRight()); }
    Outcome MirrorTopBottom() { return Played(game_.MirrorTopBottom()); }
    Outcome RotateQuarterTurn() { return Played(game_.RotateQuarterTurn()); }
    Outcome ResizeLabyrinth(int rows, int cols) { return Played(game_.ResizeLabyrinth(rows, cols)); }
    Outcome TestLabyrinth() { return Played(game_.TestLabyrinth()); }
    Outcome TestFromHere() { return Played(game_.TestFromHere()); }
    Outcome ShowEditedEscape() { return Played(game_.ShowEditedEscape()); }
    Outcome SettleUnsavedEdits() { return Played(game_.SettleUnsavedEdits()); }
    Outcome RecordShortestEscape() { return Played(game_.RecordShortestEscape()); }
    Outcome OpenGeneratedLabyrinth(const Lattice& board, Dimensions dims, MoveList solution) {
        return Played(game_.OpenGeneratedLabyrinth(board, dims, std::move(solution)));
    }
    // Returns a text and not an Outcome, so it skips the front end, unlike OpenLabyrinthCode.
    std::string LabyrinthCode() const { return game_.LabyrinthCode(); }
    Outcome OpenLabyrinthCode(const std::string& codeOrLink) { return Played(game_.OpenLabyrinthCode(codeOrLink)); }
    Outcome FormKeyDown(Key key) { return Played(game_.FormKeyDown(key)); }
    Outcome FormMouseDown(MouseButton button, int x, int y) { return Played(game_.FormMouseDown(button, x, y)); }
    Outcome SolveLabyrinth(SolverBoxes boxes) { return Played(game_.SolveLabyrinth(boxes)); }
    Outcome Solve1Click() { return Played(game_.Solve1Click()); }
    Outcome ShowSolve1Click() { return Played(game_.ShowSolve1Click()); }

private:
    // The one place where an Outcome meets the front end. Play also gets the game itself, so
    // whatever it does with it is done before the test's next line. The test receives what Play
    // returns, not the command's Outcome directly. A new command that returns an Outcome must be
    // wrapped in this call, or its lines are missing from the recording.
    Outcome Played(Outcome outcome) { return front_.Play(game_, std::move(outcome)); }

    RecordingFront& front_;
    Game game_;
};

}  // namespace vg::test
