// A window without a screen: nothing is drawn, questions are declined, messages go nowhere; a tool that
// shows messages says where.
#pragma once

#include "session/GameWindow.h"

namespace vg {

// Gives each pure virtual call of GameWindow an empty body or a fixed answer and keeps no state,
// so a derived class overrides just the calls it cares about.
class HeadlessWindow : public GameWindow {
public:
    void RedrawBoard() override {}
    void RedrawCell(Cell) override {}
    void RedrawWallSlot(LatticePos) override {}
    void SlideSprite(Cell, Cell, Sprite) override {}
    void SetStatusPanel(StatusPanel, const std::string&) override {}
    void ShowHint(Cell) override {}
    void ShowNotice(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool AskOkCancel(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> AskOpenFileName() override { return std::nullopt; }
    std::optional<std::string> AskSaveFileName() override { return std::nullopt; }
    void EnableMenuItem(MenuItem, bool) override {}
    // The verdict is dropped without being called, so the solve behind it never runs here.
    void ShowEditFeedback(const EditVerdict&) override {}
    // Cancel, not Discard: Discard would agree to losing the unsaved edits.
    SaveChangesAnswer AskSaveChanges() override { return SaveChangesAnswer::Cancel; }
    void LabyrinthBegun(const std::string&) override {}
    void LabyrinthWritten(const std::string&) override {}
    // With no stop ever requested, a replay that asks between moves can run to its last one.
    bool ReplayStopRequested() override { return false; }
    void ShowReplayProgress(int) override {}
};

}  // namespace vg
