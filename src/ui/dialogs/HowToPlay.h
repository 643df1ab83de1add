// How to Play: the rules, the keys and mouse actions, and what the status panels show.
#pragma once

#include <QDialog>

namespace vg::ui {

class HowToPlay : public QDialog {
    Q_OBJECT
public:
    explicit HowToPlay(QWidget* parent);
};

}  // namespace vg::ui
