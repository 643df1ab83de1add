// A short note laid over the bottom of the board, which goes at the next key, click or command.
#pragma once

#include <QColor>
#include <QLabel>
#include <optional>
#include <utility>

namespace vg::ui {

class BoardNotice : public QLabel {
    Q_OBJECT
public:
    // A child of the board canvas: the canvas's pixels and the window's size stay as they are.
    explicit BoardNotice(QWidget* canvas);
    ~BoardNotice() override;

    void Show(const QString& text);
    bool Showing() const { return !isHidden(); }
    // The note of a theme drawn at any scale: rounded, in its colours; none for the original pale yellow box.
    void SetSmooth(std::optional<std::pair<QColor, QColor>> backgroundAndText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vg::ui
