// A window without a screen: messages go to stderr, prompts are declined, nothing is drawn.
#pragma once

#include <iostream>
#include <string>
#include <utility>

#include "session/GameWindow.h"

namespace vg::cli {

class ConsoleWindow : public GameWindow {
public:
    // Messages about the subject, a file, name it: those that do not yet are prefixed with it.
    explicit ConsoleWindow(std::string subject = {}) : subject_(std::move(subject)) {}

    void SetSubject(std::string subject) { subject_ = std::move(subject); }

    void RedrawBoard() override {}
    void RedrawCell(Cell) override {}
    void RedrawWallSlot(LatticePos) override {}
    void SlideSprite(Cell, Cell, Sprite) override {}
    void SetStatusPanel(StatusPanel, const std::string&) override {}
    void ShowHint(Cell) override {}
    void ShowNotice(const std::string&) override {}
    void ShowMessage(const std::string& text) override { Print(text); }
    void ShowError(const std::string& text) override { Print(text); }
    bool AskOkCancel(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> AskOpenFileName() override { return std::nullopt; }
    std::optional<std::string> AskSaveFileName() override { return std::nullopt; }
    void EnableMenuItem(MenuItem, bool) override {}
    void ShowEditFeedback(const EditVerdict&) override {}
    SaveChangesAnswer AskSaveChanges() override { return SaveChangesAnswer::Cancel; }

private:
    void Print(const std::string& text) const {
        if (!subject_.empty() && text.find(subject_) == std::string::npos) std::cerr << subject_ << ": ";
        std::cerr << text << '\n';
    }

    std::string subject_;
};

}  // namespace vg::cli
