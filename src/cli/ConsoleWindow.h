// A window without a screen: messages go to stderr, prompts are declined, nothing is drawn.
#pragma once

#include <iostream>

#include "session/GameWindow.h"

namespace vg::cli {

class ConsoleWindow : public GameWindow {
public:
    void RedrawBoard() override {}
    void RedrawCell(Cell) override {}
    void RedrawWallSlot(LatticePos) override {}
    void SlideSprite(Cell, Cell, Sprite) override {}
    void SetStatusPanel(StatusPanel, const std::string&) override {}
    void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
    void ShowError(const std::string& text) override { std::cerr << text << '\n'; }
    bool AskOkCancel(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> AskOpenFileName() override { return std::nullopt; }
    std::optional<std::string> AskSaveFileName() override { return std::nullopt; }
    void EnableMenuItem(MenuItem, bool) override {}
    void ShowEditFeedback(const EditVerdict&) override {}
    SaveChangesAnswer AskSaveChanges() override { return SaveChangesAnswer::Cancel; }
};

}  // namespace vg::cli
