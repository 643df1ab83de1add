// Entering Edit mode, editing presses, strokes and whole-board edits with their undo, the escape shown, finishing
// with OK, testing (from the start or at once), and a new labyrinth from the size dialog.
#include "editor/BoardTransforms.h"
#include "editor/EditFeedback.h"
#include "editor/Editor.h"
#include "rules/PlayOut.h"
#include "session/Game.h"
#include "solver/Solver.h"

namespace vg {

// Edit while editing changes nothing: the edits and their undo stay as they are.
Outcome Game::Edit1Click() {
    return Reported([this] {
        if (play_.Mode() != ModeEdit) EnterEditing();
    });
}

// The record is set aside before it is forgotten: the commit brings it back for an unchanged
// board, and otherwise checks whether its solution still escapes the edited one.
void Game::EnterEditing() {
    record_.SetAsideForEditing();
    play_.SetMode(ModeEdit);
    play_.ClearMoves();
    play_.RestoreBoard();
    EnableMenuItems(false, false);
    record_.Forget();
    // Back from a test the board is the one tested, so the undo and redo still fit it.
    if (editor_.Testing()) {
        editor_.BackToEditing();
    } else {
        editor_.BeginEditing();
    }
    ShowBoard();
    EditChanged();
}

Outcome Game::EditAtPoint(int x, int y) {
    return Reported([this, x, y] {
        editor_.EditAtPoint(play_.MutableBoard(), play_.Dims(), x, y, EditRedrawer());
        EditChanged();
    });
}

// Moving the cursor only reads the board, so there is no EditChanged and an escape on show stays.
Outcome Game::MoveEditCursor(MoveCode direction) {
    return Reported([this, direction] {
        if (play_.Mode() != ModeEdit || direction == MovePass) return;
        editor_.MoveCursor(play_.Board(), play_.Dims(), direction, EditRedrawer());
    });
}

// A side is named by a move code; MovePass names none and is ignored.
Outcome Game::ToggleWallAtCursor(MoveCode side) {
    return Reported([this, side] {
        if (play_.Mode() != ModeEdit || side == MovePass) return;
        editor_.ToggleWallAtCursor(play_.MutableBoard(), play_.Dims(), side, EditRedrawer());
        EditChanged();
    });
}

Outcome Game::PlaceAtCursor(EditTool tool) {
    return Reported([this, tool] {
        if (play_.Mode() != ModeEdit || tool == ToolNone) return;
        editor_.ApplyToolAtCursor(play_.MutableBoard(), play_.Dims(), tool, EditRedrawer());
        EditChanged();
    });
}

Outcome Game::FormMouseMove(int x, int y) {
    return Reported([this, x, y] {
        if (play_.Mode() != ModeEdit) return;
        // Mouse moves for which DragTo returns false leave the verdict and the shown escape as
        // they are.
        if (editor_.DragTo(play_.MutableBoard(), play_.Dims(), x, y, EditRedrawer())) EditChanged();
    });
}

Outcome Game::UndoEdit() {
    return Reported([this] {
        if (play_.Mode() != ModeEdit) return;
        Dimensions dims = play_.Dims();
        ShowEdit(editor_.UndoEdit(play_.MutableBoard(), dims, EditRedrawer()), dims);
    });
}

Outcome Game::RedoEdit() {
    return Reported([this] {
        if (play_.Mode() != ModeEdit) return;
        Dimensions dims = play_.Dims();
        ShowEdit(editor_.RedoEdit(play_.MutableBoard(), dims, EditRedrawer()), dims);
    });
}

// This and the other whole-board edits leave the mode check to ApplyTransform, which does nothing
// outside Edit mode.
Outcome Game::ClearInnerWalls() {
    return Reported([this] { ApplyTransform(WithoutInnerWalls, MessageId::EditCleared); });
}
Outcome Game::MirrorLeftRight() {
    return Reported([this] { ApplyTransform(MirroredLeftRight, MessageId::EditMirrored); });
}
Outcome Game::MirrorTopBottom() {
    return Reported([this] { ApplyTransform(MirroredTopBottom, MessageId::EditMirrored); });
}
Outcome Game::RotateQuarterTurn() {
    return Reported([this] { ApplyTransform(TurnedQuarter, MessageId::EditRotated); });
}

Outcome Game::ResizeLabyrinth(int interiorRows, int interiorCols) {
    const Dimensions to = FromInterior(interiorRows, interiorCols);
    return Reported([&] {
        // A transform receives just the board and its present size, so the wanted size is bound
        // into the lambda.
        ApplyTransform([to](const Lattice& board, Dimensions from) { return Resized(board, from, to); },
                       MessageId::EditResized);
    });
}

void Game::ApplyTransform(const BoardTransform& transform, MessageId edit) {
    if (play_.Mode() != ModeEdit) return;
    Dimensions dims = play_.Dims();
    // Transform runs first and can change dims, so ShowEdit receives the size after the edit; when
    // it returns false nothing is redrawn.
    if (editor_.Transform(play_.MutableBoard(), dims, transform, edit)) ShowEdit(EditScope::WholeBoard, dims);
}

// Brings the screen up to date after an edit. None changes nothing, so even a shown escape stays.
// A whole-board edit sets the play board's size before ShowBoard, which reads it for the size
// panel. For a smaller scope the editor has already redrawn through EditRedrawer, leaving only the
// verdict.
void Game::ShowEdit(EditScope scope, Dimensions dims) {
    if (scope == EditScope::None) return;
    if (scope == EditScope::WholeBoard) {
        play_.ResizePlayBoard(dims);
        ShowBoard();
    }
    EditChanged();
}

// Every board edit here ends in this call, because an escape drawn for the earlier board may no
// longer hold.
void Game::EditChanged() {
    HideEscape();
    Show(VerdictChanged{});
}

void Game::HideEscape() {
    // The empty EscapeShown that clears the path is sent only when one is on show.
    if (!editor_.EscapeShown()) return;
    editor_.SetEscapeShown(false);
    Show(EscapeShown{});
}

Outcome Game::ShowEditedEscape() {
    return Reported([this] {
        if (play_.Mode() != ModeEdit) return;
        const std::optional<MoveList> escape = editor_.ShortestEscape(play_.Board(), play_.Dims());
        if (!escape) return ShowNotice(Say(MessageId::NoEscapeToShow));
        // Setting the flag lets the next EditChanged take the path away again.
        editor_.SetEscapeShown(true);
        // HeroWalk plays on its own copy, so the edited pieces stay put. An escape of 12 moves
        // gives 13 cells, the starting cell included, and a wait repeats its cell.
        Show(EscapeShown{HeroWalk(play_.Board(), play_.Dims(), *escape)});
        ShowNotice(Say(MessageId::EscapeShownOnBoard, {std::int64_t{escape->CountMoves()}}));
    });
}

// The editor calls this back for each cell or wall slot to redraw. A slot's value is read from the
// board at that moment, so the editor must write the slot before asking for its redraw.
RedrawEdit Game::EditRedrawer() {
    return [this](const EditRedraw& redraw) {
        if (const Cell* cell = std::get_if<Cell>(&redraw)) return RedrawCell(*cell);
        const LatticePos slot = std::get<LatticePos>(redraw);
        Show(SlotShown{slot, At(play_.Board(), slot)});
    };
}

Outcome Game::OKButtonClick() {
    return Reported([this] { CommitEdits(EscapeQuestion::Ask, CommitUse::Play); });
}

Outcome Game::TestLabyrinth() {
    return Reported([this] {
        // Asked before the mode, because a test runs in play mode and the next check would return;
        // the same command thus starts a test and leads back from it.
        if (editor_.Testing()) return EnterEditing();
        if (play_.Mode() != ModeEdit) return;
        CommitEdits(EscapeQuestion::Ask, CommitUse::Test);
    });
}

Outcome Game::TestFromHere() {
    return Reported([this] {
        // Skip drops only the question about a missing escape; a missing piece still stops the
        // test.
        if (play_.Mode() == ModeEdit) CommitEdits(EscapeQuestion::Skip, CommitUse::Test);
    });
}

// Returns true only when the commit has gone through. False means that a piece is missing or that
// the player has been asked, and in both cases the board is still being edited.
bool Game::CommitEdits(EscapeQuestion question, CommitUse use) {
    if (const auto missing = MissingPiece(play_.Board(), play_.Dims())) {
        ShowMessage(*missing);
        return false;
    }
    // The order matters: with Skip, LacksEscape is not called and no escape is looked for.
    if (question == EscapeQuestion::Ask && LacksEscape()) {
        // Ask only stores the question and its followup, so the commit waits for the answer; the
        // followup carries `use` along.
        Ask(QuestionId::PlayWithoutEscape, Say(MessageId::NoEscapePlayAnyway), Say(MessageId::GameTitle),
            Followup::Commit(use));
        return false;
    }
    FinishCommit(use);
    return true;
}

void Game::FinishCommit(CommitUse use) {
    HideEscape();
    // A test keeps the undo and redo for the way back to editing.
    if (use == CommitUse::Test) editor_.StartTesting();
    // Only a save looks for a shorter escape to record; play and test leave the solution as the
    // commit found it.
    const bool solved = CommitEditedBoard(use == CommitUse::Save ? ShortestEscape::Record : ShortestEscape::Leave);
    play_.SetMode(ModePlay);
    EnableMenuItem(MenuItem::Save1, true);
    // A restored record may hold no solution, so the menu item follows HasSolution; when `solved`
    // is false it stays disabled from EnterEditing.
    if (solved) EnableMenuItem(MenuItem::ShowSolution1, record_.HasSolution());
    // Comes last because the panels read the mode and the record set above.
    ShowBoard();
}

// A board the solver refuses (several exits read from a file) is not questioned: it may still be played.
bool Game::LacksEscape() {
    const Lattice& board = play_.Board();
    // The refusal is tested first, so Escapes is not asked about a board the solver does not take.
    return !RefuseUnsolvable(board, play_.Dims()) && !editor_.Escapes(board, play_.Dims());
}

Outcome Game::StartNewLabyrinth(int interiorRows, int interiorCols) {
    return Reported([this, interiorRows, interiorCols] {
        // Set before ShowBoard, which writes the mode panel from it. EditChanged follows once the
        // new board is in place, so the verdict is asked for that board.
        play_.SetMode(ModeEdit);
        EnableMenuItems(false, false);
        record_.Forget();
        play_.NewEmptyBoard(FromInterior(interiorRows, interiorCols));
        BeginLabyrinth();
        ShowBoard();
        EditChanged();
    });
}

}  // namespace vg
