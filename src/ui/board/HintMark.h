// The hint's mark: an outline over one cell, drawn above the board so that the board's image stays as it is.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>

namespace vg::ui {

class HintMark : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb Colour = qRgb(0xFF, 0x00, 0x00);
    static constexpr int Thickness = 2;

    // A child of the board's canvas, hidden until it marks a cell.
    explicit HintMark(QWidget* canvas);

    // Over exactly the pixels of a cell's picture, in the canvas's own coordinates.
    void Mark(QRect cellArea);
    // Marks the cell for a moment only, as a cue (the hero against a wall); a Mark after it stays.
    void Flash(QRect cellArea, std::chrono::milliseconds length);
    // The mark of a theme drawn at any scale: a rounded, antialiased outline in `colour`; none for the original
    // square outline.
    void SetSmooth(std::optional<QColor> colour) { smooth_ = colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> smooth_;
    QTimer flash_;
};

}  // namespace vg::ui
