#include "window/CommandDoor.h"

#include "journey/FileNames.h"

namespace vg::ui {

void CommandDoor::Spoken(BoardSpeech::Input input, const Command& command) {
    speech_.Before(input);
    command();
    speech_.After();
}

void CommandDoor::Live(const Command& input, bool autoRepeat) {
    gate_.Run([this, input] { Spoken(BoardSpeech::Input::Live, [this, &input] { journey_.Live(input); }); },
              autoRepeat);
}

void CommandDoor::Helped(const Command& help) {
    gate_.Run([this, help] { Spoken(BoardSpeech::Input::Live, [this, &help] { journey_.Helped(help); }); });
}

void CommandDoor::Run(const Command& command) {
    gate_.Run(
        [this, command] { Spoken(BoardSpeech::Input::Command, [this, &command] { journey_.Command(command); }); });
}

void CommandDoor::Replace(const Command& command) {
    gate_.Run([this, command] {
        Spoken(BoardSpeech::Input::Command, [this, &command] {
            if (game_.SettleUnsavedEdits()) journey_.Command(command);
        });
    });
}

void CommandDoor::Open(const std::function<std::optional<QString>()>& choose) {
    gate_.Run([this, choose] {
        Spoken(BoardSpeech::Input::Command, [this, &choose] {
            const std::optional<QString> path = choose();
            if (!path || !game_.SettleUnsavedEdits()) return;
            const std::string fileName = FileNameBytes(*path);
            journey_.Command([this, &fileName] { game_.LoadLabyrinth(fileName); });
        });
    });
}

}  // namespace vg::ui
