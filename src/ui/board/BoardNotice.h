// A short note laid over the bottom of the board, which goes at the next key, click or command.
#pragma once

#include <QLabel>

namespace vg::ui {

class BoardNotice : public QLabel {
    Q_OBJECT
public:
    // A child of the board canvas: the canvas's pixels and the window's size stay as they are.
    explicit BoardNotice(QWidget* canvas);
    ~BoardNotice() override;

    void Show(const QString& text);
    bool Showing() const { return !isHidden(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vg::ui
