// The size dialog: interior rows and columns, 5 to 30 each, for a new empty labyrinth.
#pragma once

#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "dialogs/SecondaryWindow.h"
#include "session/Game.h"

namespace vg::ui {

class TSizeForm : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int MinInterior = 5;

    // Ok hands the size to `startNew`; the dialog opens on the size of `game`'s labyrinth.
    using StartNew = std::function<void(int interiorRows, int interiorCols)>;

    TSizeForm(QWidget* mainWindow, const Game& game, StartNew startNew);

    QSpinBox& CSR() const { return *rows_; }
    QSpinBox& CSC() const { return *cols_; }
    QPushButton& Button1() const { return *ok_; }
    QPushButton& Button2() const { return *cancel_; }

    void Button1Click();
    void Button2Click() { close(); }

protected:
    void FormActivate() override;
    void EnterPressed() override { Button1Click(); }

private:
    void GrowToFit(QWidget& group);

    const Game& game_;
    StartNew startNew_;
    QSpinBox* rows_;
    QSpinBox* cols_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace vg::ui
