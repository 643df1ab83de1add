// A dashed frame, so that it reads as focus and not as the hint's solid outline.
#include "board/CursorMark.h"

#include <QAccessible>
#include <QPainter>

namespace vg::ui {

CursorMark::CursorMark(QWidget* canvas) : QWidget(canvas) {
    // Presses go through to the board beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Cursor"));
    hide();
}

void CursorMark::Mark(QRect cellArea, const QString& description) {
    setGeometry(cellArea);
    show();
    raise();
    if (accessibleName() == description) return;
    setAccessibleName(description);
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void CursorMark::SetColour(QColor colour) {
    colour_ = colour;
    update();
}

void CursorMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(colour_, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

}  // namespace vg::ui
