// The Open and Save commands: a read applies only when the whole file is sound.
#include "editor/Editor.h"
#include "files/LabyrinthText.h"
#include "session/Game.h"

namespace vg {

Outcome Game::Open1Click() {
    return Reported([this] { Settle(AfterSettle::AskFileToOpen); });
}

Outcome Game::LoadLabyrinth(const std::string& fileName) { return Open(fileName, files_.Read(fileName)); }

Outcome Game::Open(const std::string& fileName, const FileRead& read) {
    return Reported([&] {
        if (!read.bytes) return ShowError(CannotOpenMessage(fileName, read.why));
        auto parsed = ParseLabyrinth(*read.bytes);
        if (const auto* error = std::get_if<ReadError>(&parsed)) {
            return ShowError(error->message);
        }
        LabyrinthFile& file = std::get<LabyrinthFile>(parsed);

        if (file.solution) {
            record_.ReadSolution(file.solution->length, std::move(file.solution->moves));
        } else {
            record_.ReadNoSolution();
        }
        EnableMenuItem(MenuItem::ShowSolution1, record_.HasSolution());
        if (file.exitCount != 1) ShowMessage(Say(MessageId::ErrorFile));

        play_.StartFrom(file.board, file.dims);
        EnableMenuItem(MenuItem::Save1, true);
        record_.Read(fileName);
        BeginLabyrinth(fileName);
        ShowBoard();
        NoteChapterBegun(fileName);
    });
}

Outcome Game::Save1Click() {
    return Reported([this] {
        if (play_.Mode() == ModeEdit) return SaveEdits();
        SaveLabyrinth(SaveChoice::AskName);
    });
}

Outcome Game::SaveLabyrinth(SaveChoice choice) {
    return Reported([this, choice] {
        if (choice == SaveChoice::AskName) return Ask(QuestionId::FileToSaveAs, {}, {}, {});
        if (record_.Source() == FileSourceNone) return ShowMessage(Say(MessageId::NoFileNameYet));
        WriteLabyrinth(record_.FileName(), record_.Source());
    });
}

// A labyrinth that has its file is saved there; a new one, or one whose file refuses the write (a level of a folder
// the player may not write), asks for a name, and a cancelled dialog changes nothing.
// The file gets the shortest escape the verdict shows as its solution, unless the one recorded is as short; a board
// without an escape is saved all the same, and said so. The editing goes on from the board now committed, as if Edit
// had been chosen on the file written: an OK without a change since brings back what the file holds.
void Game::SaveEdits() {
    if (const auto missing = MissingPiece(play_.Board(), play_.Dims())) {
        return ShowMessage(*missing);
    }
    if (record_.HasOwnFile() && SaveEditsAs(record_.FileName(), record_.Source())) return;
    Ask(QuestionId::FileToSaveAs, {}, {}, Followup::Save(SaveUse::Edits));
}

bool Game::SaveEditsAs(const std::string& target, FileSource source) {
    CommitEditedBoard(ShortestEscape::Record);
    const bool written = WriteLabyrinth(target, source);
    if (written && LacksEscape()) ShowMessage(Say(MessageId::SavedWithoutEscape));
    record_.SetAsideForEditing();
    record_.Forget();
    return written;
}

bool Game::WriteLabyrinth(const std::string& target, FileSource source) {
    const std::string text = FormatLabyrinth(play_.StoredBoard(), play_.Dims(), record_.SolutionToSave());
    if (const FileWrite write = files_.Write(target, text); !write.ok) {
        ShowError(CannotCreateMessage(target, *write.why));
        return false;
    }
    record_.Written(target, source);
    Show(LabyrinthWritten{target});
    return true;
}

}  // namespace vg
