// A translucent line, so that the walls and pieces under it stay readable; each wait is a ring on its cell.
#include "board/EscapePathMark.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace vg::ui {

EscapePathMark::EscapePathMark(QWidget* canvas, CellArea area) : QWidget(canvas), area_(std::move(area)) {
    // Presses go through to the board beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("The shortest escape"));
    hide();
}

void EscapePathMark::ShowPath(std::vector<Cell> heroPath) {
    path_ = std::move(heroPath);
    if (path_.empty()) return hide();
    Follow();
    show();
    raise();
}

void EscapePathMark::Follow() {
    if (path_.empty()) return;
    setGeometry(parentWidget()->rect());
    update();
}

void EscapePathMark::SetColour(QColor colour) {
    colour_ = colour;
    update();
}

void EscapePathMark::paintEvent(QPaintEvent*) {
    if (path_.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal cellSize = area_(path_.front()).width();
    QColor line = colour_;
    line.setAlpha(170);
    QPen pen(line, std::max<qreal>(2.0, cellSize / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath walk(QRectF(area_(path_.front())).center());
    for (std::size_t step = 1; step < path_.size(); ++step) {
        const QPointF centre = QRectF(area_(path_[step])).center();
        if (path_[step] == path_[step - 1]) {
            painter.drawEllipse(centre, cellSize / 4.0, cellSize / 4.0);
        } else {
            walk.lineTo(centre);
        }
    }
    painter.drawPath(walk);
    // The start stands out, so that the way reads from where the hero stands.
    painter.setBrush(line);
    painter.drawEllipse(QRectF(area_(path_.front())).center(), cellSize / 8.0, cellSize / 8.0);
}

}  // namespace vg::ui
