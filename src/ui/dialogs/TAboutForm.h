// The About box: the program's name, its makers and its version in a grid of sunken cells.
#pragma once

#include <QPushButton>

#include "dialogs/SecondaryWindow.h"

namespace vg::ui {

class TAboutForm : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* mainWindow);

    QPushButton& Button1() const { return *ok_; }
    void Button1Click() { close(); }

protected:
    void FormActivate() override;
    void EnterPressed() override { Button1Click(); }
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* ok_;
    double widen_ = 1.0;
};

}  // namespace vg::ui
