// The Open and Save commands: a read applies only when the whole file is sound.
#include "files/BoundedRead.h"
#include "files/FileIO.h"
#include "files/LabyrinthText.h"
#include "rules/Game.h"

namespace vg {

void Game::Open1Click() {
    if (const auto fileName = window_.AskOpenFileName()) LoadLabyrinth(*fileName);
}

// Both refusals return before any member is assigned, so a file that cannot be read or parsed
// leaves the labyrinth in play as it was.
bool Game::LoadLabyrinth(const std::string& fileName) {
    const FileRead read = ReadLabyrinthBytes(fileName);
    if (!read.bytes) {
        window_.ShowError(CannotOpenMessage(fileName, read.why));
        return false;
    }
    auto parsed = ParseLabyrinth(*read.bytes);
    if (const auto* error = std::get_if<ReadError>(&parsed)) {
        window_.ShowError(error->message);
        return false;
    }
    // Not const, so that the solution's moves can be moved out below instead of copied.
    LabyrinthFile& file = std::get<LabyrinthFile>(parsed);

    boards_.dims = file.dims;
    CopyUsedExtent(file.board, boards_.play, file.dims);
    hasSolution_ = file.solution.has_value();
    window_.EnableMenuItem(MenuItem::ShowSolution1, hasSolution_);
    if (file.solution) {
        solutionLength_ = file.solution->length;
        solution_ = std::move(file.solution->moves);
    } else {
        // The old list stays in memory; nothing reads it without a solution.
        solutionLength_ = -1;
    }
    if (file.exitCount != 1) window_.ShowMessage("Error File!!!");

    history_.ClearMoves();
    boards_.CommitBoard();
    mode_ = ModePlay;
    window_.EnableMenuItem(MenuItem::Save1, true);
    labyrinthStored_ = true;
    RedrawBoard();
    fileSource_ = FileSourceOpen;
    fileName_ = fileName;
    return true;
}

// False means that nothing was saved, whether the user cancelled the dialog, there was no file to
// save to, or the write failed.
bool Game::SaveLabyrinth(bool askName) {
    // A local copy, so that fileName_ still names the earlier file when the save is cancelled or
    // fails.
    std::string target = fileName_;
    if (askName) {
        const auto chosen = window_.AskSaveFileName();
        if (!chosen) return false;
        target = *chosen;
    } else if (fileSource_ == FileSourceNone) {
        window_.ShowMessage("oi oi oi");
        return false;
    }

    // hasSolution_ decides, not solution_ itself, which may still hold the moves of a labyrinth
    // loaded earlier; without the test they would be written into this file.
    const std::string text = FormatLabyrinth(boards_.stored, boards_.dims, hasSolution_ ? &solution_ : nullptr);
    if (!ReplaceFile(target, text)) {
        window_.ShowError("Cannot create file " + target);
        return false;
    }
    // A save without asking keeps the source as it was, so a labyrinth that was opened still
    // counts as opened.
    if (askName) fileSource_ = FileSourceSave;
    fileName_ = target;
    labyrinthStored_ = true;
    return true;
}

}  // namespace vg
