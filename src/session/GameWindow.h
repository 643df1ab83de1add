// The narrow seam between the game and its window: drawing and prompting, nothing read back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/Lattice.h"
#include "texts/Message.h"

namespace vg {

enum class Sprite { Hero, Monster };  // ImTS and ImMHS
enum class MenuItem { Save1, ShowSolution1 };

enum class SaveChangesAnswer { Save, Discard, Cancel };

// Works out the editor's verdict on the board as it stands when called: a solve, so a window calls it
// only when it draws, once for any number of edits before that.
using EditVerdict = std::function<Message()>;

enum StatusPanel : int { PanelSize = 0, PanelMoves = 1, PanelSolution = 2, PanelMode = 3 };

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Window size, the whole board and the palette row, from the game's current state.
    // The status panels are written by the game right after.
    virtual void RedrawBoard() = 0;
    virtual void RedrawCell(Cell cell) = 0;
    virtual void RedrawWallSlot(LatticePos slot) = 0;
    virtual void SlideSprite(Cell from, Cell to, Sprite sprite) = 0;
    virtual void SetStatusPanel(StatusPanel panel, const std::string& text) = 0;
    // A mark over one cell and a short text over the board: neither changes the board, and both
    // are gone at the next input or redraw, with no box to close.
    virtual void ShowHint(Cell cell) = 0;
    virtual void ShowNotice(const std::string& text) = 0;

    // A plain message box with the game's own text.
    virtual void ShowMessage(const std::string& text) = 0;
    // A failed file operation or bad file contents, in the error box.
    virtual void ShowError(const std::string& text) = 0;
    // An OK/Cancel box; true when OK was chosen.
    virtual bool AskOkCancel(const std::string& text, const std::string& caption) = 0;
    // The open and save dialogs; nullopt when cancelled.
    virtual std::optional<std::string> AskOpenFileName() = 0;
    virtual std::optional<std::string> AskSaveFileName() = 0;

    virtual void EnableMenuItem(MenuItem item, bool enabled) = 0;

    // The labyrinth being drawn has changed: its verdict is shown beside the palette while in Edit mode.
    virtual void ShowEditFeedback(const EditVerdict& verdict) = 0;
    // "Save changes?" before unsaved edits would be lost.
    virtual SaveChangesAnswer AskSaveChanges() = 0;

    // A labyrinth begins: read from the file `fileName`, or new, sized or generated (an empty name). What the
    // window keeps of the labyrinth before (help given, its place in a folder) starts afresh.
    virtual void LabyrinthBegun(const std::string& fileName) = 0;
    // The labyrinth was written to `fileName`, which it is known by from now on.
    virtual void LabyrinthWritten(const std::string& fileName) = 0;

    // Asked between the moves of a replay (Show Solution, the escape from here): whether the player has asked
    // for it to stop since it began. Asking takes the request.
    virtual bool ReplayStopRequested() = 0;
    // As a shown solution (or the solver's path) begins, and after each of its moves: how many of its moves are
    // made. The moves panel counts them while the replay runs, though the player's own count stays what it is.
    virtual void ShowReplayProgress(int movesMade) = 0;
};

}  // namespace vg
