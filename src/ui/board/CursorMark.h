// A cell cursor, the editor's or the review cursor: a focus frame over one cell, drawn above the board, whose
// accessible name says the cell and its walls.
#pragma once

#include <QColor>
#include <QWidget>

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg::ui {

class CursorMark : public QWidget {
    Q_OBJECT
public:
    // A child of the board's canvas, hidden until it marks a cell.
    explicit CursorMark(QWidget* canvas);

    // Over exactly the pixels of the cursor's cell, in the canvas's own coordinates; a screen reader hears the
    // cell anew whenever the words change.
    void Mark(QRect cellArea, const QString& description);
    void SetColour(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_{Qt::blue};
};

}  // namespace vg::ui
