// The main window: the board, the palette row, the status bar and the menus; every event goes to the game.
#pragma once

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

#include "BoardCanvas.h"
#include "BoardPainter.h"
#include "Dialogs.h"
#include "EditFeedbackLabel.h"
#include "RandomLabyrinthForm.h"
#include "StatusPanels.h"
#include "TAboutForm.h"
#include "TSizeForm.h"
#include "session/Game.h"

namespace vg::ui {

class TMainForm : public QMainWindow, public GameWindow {
    Q_OBJECT
public:
    // Without dialogs of its own the window asks through real Qt dialogs.
    explicit TMainForm(std::unique_ptr<Dialogs> dialogs = nullptr);
    ~TMainForm() override;

    Game& GameState() { return game_; }
    BoardCanvas& Canvas() { return *canvas_; }
    StatusPanels& StatusBar1() { return *statusBar_; }
    TSizeForm& SizeForm() { return *sizeForm_; }
    TAboutForm& AboutForm() { return *aboutForm_; }
    RandomLabyrinthForm& RandomForm() { return *randomForm_; }
    QMenu& LevelsMenu() { return *levels_; }
    QPushButton& OKButton() { return *okButton_; }
    EditFeedbackLabel& EditFeedback() { return *feedback_; }
    QAction& Save1() { return *save1_; }
    QAction& ShowSolution1() { return *showSolution1_; }
    QMenuBar& MainMenu1() { return *menuBar(); }

    // Called with the backing image after each animation frame has reached the screen.
    void SetFrameHook(std::function<void(const QImage&)> hook) { frameHook_ = std::move(hook); }

    // GameWindow.
    void RedrawBoard() override;
    void RedrawCell(Cell cell) override;
    void RedrawWallSlot(LatticePos slot) override;
    void SlideSprite(Cell from, Cell to, Sprite sprite) override;
    void SetStatusPanel(StatusPanel panel, const std::string& text) override;
    void ShowMessage(const std::string& text) override { dialogs_->ShowMessage(text); }
    void ShowError(const std::string& text) override { dialogs_->ShowError(text); }
    bool AskOkCancel(const std::string& text, const std::string& caption) override {
        return dialogs_->AskOkCancel(text, caption);
    }
    std::optional<std::string> AskOpenFileName() override { return dialogs_->AskOpenFileName(); }
    std::optional<std::string> AskSaveFileName() override { return dialogs_->AskSaveFileName(); }
    void EnableMenuItem(MenuItem item, bool enabled) override;
    // The verdict is worked out once the events waiting are handled, so a burst of edits costs one solve.
    void ShowEditFeedback(const EditVerdict& verdict) override;
    SaveChangesAnswer AskSaveChanges() override { return dialogs_->AskSaveChanges(); }

    // Menu commands.
    // New and Size ask about unsaved edits before the size dialog opens; Exit asks as the window closes.
    void New1Click() { Size1Click(); }
    void Open1Click() { game_.Open1Click(); }
    void Save1Click() { game_.Save1Click(); }
    void Exit1Click() { close(); }
    void Size1Click() {
        if (game_.SettleUnsavedEdits()) sizeForm_->Open();
    }
    void Edit1Click() { game_.Edit1Click(); }
    void Reset1Click() { game_.Restart(); }
    void ShowSolution1Click() { game_.ShowSolution1Click(); }
    void About1Click() { aboutForm_->Open(); }
    // Levels menu: in Edit mode undo and redo take back presses, otherwise Undo Move is Backspace.
    void UndoMove1Click();
    void RedoMove1Click();
    void RecordShortestEscape1Click() { game_.RecordShortestEscape(); }
    void RandomLabyrinth1Click();
    // The solver's commands; no menu item, key or control invokes them.
    void Solve1Click() { game_.Solve1Click(); }
    void ShowSolve1Click() { game_.ShowSolve1Click(); }
    void Modify1Click() { game_.Modify1Click(); }

    // The palette row and its OK button.
    void ImExitClick() { ChooseTool(ToolExit); }
    void ImMHClick() { ChooseTool(ToolMonster); }
    void ImTClick() { ChooseTool(ToolHero); }
    void OKButtonClick() { game_.OKButtonClick(); }
    void FrameSelectedTool();

    // Input, in the game's terms.
    void FormKeyDown(Key key) { game_.FormKeyDown(key); }
    void FormMouseDown(MouseButton button, int x, int y) { game_.FormMouseDown(button, x, y); }

    // A labyrinth named on the command line, read as if chosen in the open dialog.
    void OpenLabyrinthFile(const std::string& fileName) { game_.LoadLabyrinth(fileName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // While a secondary window is open even the title bar's close is refused.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void AddEditorLevelItems();
    void SetWindowSize();
    void PaintPaletteRow();
    void ChooseTool(EditTool tool);
    std::optional<EditTool> PaletteToolAt(QPoint pixel) const;
    void CanvasPress(Qt::MouseButton button, QPoint pixel);
    void CanvasRelease(Qt::MouseButton button, QPoint pixel);
    // Shows whatever the painter has drawn since the last call.
    void ShowPainted();

    std::unique_ptr<Dialogs> dialogs_;
    Game game_{*this};
    BoardCanvas* canvas_;
    StatusPanels* statusBar_;
    QPushButton* okButton_;
    EditFeedbackLabel* feedback_;
    EditVerdict pendingVerdict_;
    BoardPainter painter_;
    QAction* save1_ = nullptr;
    QAction* showSolution1_ = nullptr;
    TSizeForm* sizeForm_ = nullptr;
    TAboutForm* aboutForm_ = nullptr;
    RandomLabyrinthForm* randomForm_ = nullptr;
    QAction* about1_ = nullptr;
    QMenu* levels_ = nullptr;
    std::optional<EditTool> pressedTool_;
    std::function<void(const QImage&)> frameHook_;
};

}  // namespace vg::ui
