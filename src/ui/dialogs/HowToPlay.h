// How to Play: the rules, every key and mouse action and command of the view, and what the status panels show,
// in a window that scrolls.
#pragma once

#include <QDialog>
#include <QLabel>

#include "board/BoardTheme.h"

namespace vg::ui {

class HowToPlay : public QDialog {
    Q_OBJECT
public:
    explicit HowToPlay(QWidget* parent);

    // The pieces described as `theme` draws them; Classic's until told otherwise.
    void ShowPieces(ThemeName theme);

private:
    QString Text() const;

    ThemeName theme_ = ThemeName::Classic;
    QLabel* text_;
};

}  // namespace vg::ui
