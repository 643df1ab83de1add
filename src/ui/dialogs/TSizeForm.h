// The size dialog: interior rows and columns, 5 to 30 each, for a new empty labyrinth; while editing it may keep the
// labyrinth instead, at the size chosen.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "dialogs/SecondaryWindow.h"
#include "session/Game.h"

namespace vg::ui {

// What Ok does with the size: a new empty labyrinth, or the one being edited with what of it still fits.
enum class SizeUse { NewLabyrinth, KeepLabyrinth };

class TSizeForm : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int MinInterior = 5;

    // Ok hands the size and its use to `startNew`; the dialog opens on the size of `game`'s labyrinth.
    using StartNew = std::function<void(int interiorRows, int interiorCols, SizeUse use)>;

    TSizeForm(QWidget* mainWindow, const Game& game, StartNew startNew);

    // In Edit mode the dialog offers "Keep the labyrinth", ticked when `preferred` keeps it; elsewhere it has
    // the size alone, as ever.
    void OpenFor(SizeUse preferred);
    SizeUse OpenedFor() const { return preferred_; }

    QSpinBox& CSR() const { return *rows_; }
    QSpinBox& CSC() const { return *cols_; }
    QPushButton& Button1() const { return *ok_; }
    QPushButton& Button2() const { return *cancel_; }
    QCheckBox& KeepLabyrinth() { return keep_; }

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
    // Out of the dialog while it is not offered, so that screen readers never meet it hidden.
    QCheckBox keep_;
    SizeUse preferred_ = SizeUse::NewLabyrinth;
    bool keepOffered_ = false;
    int grownWidth_ = 0;  // as wide as the translation's captions need
};

}  // namespace vg::ui
