// The editor's shortest escape drawn over the board: a line through the centres of the hero's cells, a ring where
// it waits, above the board so that the board's image stays as it is.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/Geometry.h"

namespace vg::ui {

class EscapePathMark : public QWidget {
    Q_OBJECT
public:
    // Where a cell's picture lies on the canvas, in the canvas's own coordinates.
    using CellArea = std::function<QRect(Cell)>;

    // A child of the board's canvas, hidden until a path is shown.
    EscapePathMark(QWidget* canvas, CellArea area);

    // The hero's cells from its start to the exit; none hides the mark.
    void ShowPath(std::vector<Cell> heroPath);
    const std::vector<Cell>& Path() const { return path_; }
    // The board lies elsewhere on the canvas, or at another scale.
    void Follow();
    void SetColour(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CellArea area_;
    std::vector<Cell> path_;
    QColor colour_{0x00, 0x80, 0x00};
};

}  // namespace vg::ui
