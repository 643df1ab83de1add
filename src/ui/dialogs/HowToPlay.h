// How to Play: the rules, every key and mouse action and command of the view, and what the status panels show,
// in a window that scrolls.
#pragma once

#include <QDialog>

namespace vg::ui {

class HowToPlay : public QDialog {
    Q_OBJECT
public:
    explicit HowToPlay(QWidget* parent);

private:
    QString Text() const;
};

}  // namespace vg::ui
