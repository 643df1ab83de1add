// The Open and Save commands: a read applies only when the whole file is sound.
#include "editor/Editor.h"
#include "files/BoundedRead.h"
#include "files/FileIO.h"
#include "files/LabyrinthText.h"
#include "session/Game.h"
#include "texts/EnglishText.h"

namespace vg {

void Game::Open1Click() {
    if (!SettleUnsavedEdits()) return;
    if (const auto fileName = window_.AskOpenFileName()) LoadLabyrinth(*fileName);
}

bool Game::LoadLabyrinth(const std::string& fileName) {
    const FileRead read = ReadLabyrinthBytes(fileName);
    if (!read.bytes) {
        window_.ShowError(EnglishText(CannotOpenMessage(fileName, read.why)));
        return false;
    }
    auto parsed = ParseLabyrinth(*read.bytes);
    if (const auto* error = std::get_if<ReadError>(&parsed)) {
        window_.ShowError(EnglishText(error->message));
        return false;
    }
    LabyrinthFile& file = std::get<LabyrinthFile>(parsed);

    if (file.solution) {
        record_.ReadSolution(file.solution->length, std::move(file.solution->moves));
    } else {
        record_.ReadNoSolution();
    }
    window_.EnableMenuItem(MenuItem::ShowSolution1, record_.HasSolution());
    if (file.exitCount != 1) window_.ShowMessage("Error File!!!");

    play_.StartFrom(file.board, file.dims);
    window_.EnableMenuItem(MenuItem::Save1, true);
    record_.Read(fileName);
    BeginLabyrinth(fileName);
    RedrawBoard();
    return true;
}

void Game::Save1Click() {
    if (play_.Mode() == ModeEdit) return SaveEdits();
    SaveLabyrinth(true);
}

bool Game::SaveLabyrinth(bool askName) {
    std::string target = record_.FileName();
    if (askName) {
        const auto chosen = window_.AskSaveFileName();
        if (!chosen) return false;
        target = *chosen;
    } else if (record_.Source() == FileSourceNone) {
        window_.ShowMessage("oi oi oi");
        return false;
    }
    return WriteLabyrinth(target, askName ? FileSourceSave : record_.Source());
}

// A cancelled save dialog changes nothing; a board without an escape is saved all the same, and said so. The
// editing goes on from the board now committed, as if Edit had been chosen on the file written: an OK without a
// change since brings back what the file holds.
void Game::SaveEdits() {
    if (const auto missing = MissingPiece(play_.Board(), play_.Dims()))
        return window_.ShowMessage(EnglishText(*missing));
    const auto target = window_.AskSaveFileName();
    if (!target) return;
    record_.FinishEditing(play_.BoardEdited());
    play_.CommitBoard();
    if (WriteLabyrinth(*target, FileSourceSave) && LacksEscape()) {
        window_.ShowMessage(std::string(SavedWithoutEscapeText));
    }
    record_.SetAsideForEditing();
    record_.Forget();
}

bool Game::WriteLabyrinth(const std::string& target, FileSource source) {
    const std::string text = FormatLabyrinth(play_.StoredBoard(), play_.Dims(), record_.SolutionToSave());
    if (const FileWrite write = ReplaceFile(target, text); !write.ok) {
        window_.ShowError(EnglishText(CannotCreateMessage(target, *write.why)));
        return false;
    }
    record_.Written(target, source);
    window_.LabyrinthWritten(target);
    return true;
}

}  // namespace vg
