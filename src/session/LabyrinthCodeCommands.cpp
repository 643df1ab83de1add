// A labyrinth exchanged as a code: what a save would write, and a code read as a file is, but into no file.
#include <utility>
#include <variant>

#include "files/LabyrinthCode.h"
#include "files/LabyrinthText.h"
#include "session/Game.h"

namespace vg {

std::string Game::LabyrinthCode() const {
    return EncodeLabyrinthCode(FormatLabyrinth(play_.StoredBoard(), play_.Dims(), record_.SolutionToSave()));
}

Outcome Game::OpenLabyrinthCode(const std::string& codeOrLink) {
    return Reported([&] {
        auto read = ReadLabyrinthCode(codeOrLink);
        if (auto* refusal = std::get_if<Message>(&read)) return ShowError(std::move(*refusal));
        LabyrinthFile& file = std::get<LabyrinthFile>(read);
        record_ = FileRecord{};
        if (file.solution) {
            record_.ReadSolution(file.solution->length, std::move(file.solution->moves));
        } else {
            record_.ReadNoSolution();
        }
        if (file.exitCount != 1) ShowMessage(Say(MessageId::ErrorFile));
        play_.StartFrom(file.board, file.dims);
        BeginLabyrinth();
        record_.MarkUnsaved();
        EnableMenuItems(true, record_.HasSolution());
        ShowBoard();
    });
}

}  // namespace vg
