// A dashed frame, so that it reads as focus and not as the hint's solid outline.
#include "board/CursorMark.h"

#include <QAccessible>
#include <QPainter>
#include <QStringList>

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

QString CursorMark::Describe(const Lattice& board, Cell cell) {
    QString content;
    switch (At(board, cell)) {
    case CellHero: content = tr("the hero"); break;
    case CellMonster: content = tr("the monster"); break;
    case CellExit: content = tr("the exit"); break;
    default: content = tr("empty"); break;
    }
    const std::pair<MoveCode, const char*> sides[] = {
        {MoveUp, QT_TR_NOOP("above")},
        {MoveDown, QT_TR_NOOP("below")},
        {MoveLeft, QT_TR_NOOP("on the left")},
        {MoveRight, QT_TR_NOOP("on the right")},
    };
    QStringList walls;
    for (const auto& [side, name] : sides) {
        if (At(board, DirectionOf(side).slot(cell)) == SlotWall) walls << tr(name);
    }
    const QString where = tr("Row %1, column %2: %3").arg(cell.row).arg(cell.col).arg(content);
    if (walls.isEmpty()) return tr("%1; no walls").arg(where);
    return tr("%1; walls %2").arg(where, walls.join(QStringLiteral(", ")));
}

void CursorMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(colour_, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

}  // namespace vg::ui
