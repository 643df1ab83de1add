// The ring is painted on the control right after the control has painted itself, so that no widget is added to the
// dialog (nor to what a screen reader sees) and every control keeps its size and place.
#include "dialogs/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace vg::ui {

FocusRing* FocusRing::Follow(QWidget& dialog) { return new FocusRing(dialog); }

FocusRing::FocusRing(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

void FocusRing::FocusMoved(QWidget* now) {
    if (around_) {
        around_->removeEventFilter(this);
        around_->update();
    }
    around_ = now && now != &dialog_ && now->window() == &dialog_ ? now : nullptr;
    if (around_) {
        around_->installEventFilter(this);
        around_->update();
    }
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != around_ || event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
    watched->event(event);
    QPainter painter(around_);
    const QColor colour = around_->palette().color(QPalette::Highlight);
    const QRect area = around_->rect();
    painter.fillRect(QRect(area.left(), area.top(), area.width(), Width), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - Width + 1, area.width(), Width), colour);
    painter.fillRect(QRect(area.left(), area.top(), Width, area.height()), colour);
    painter.fillRect(QRect(area.right() - Width + 1, area.top(), Width, area.height()), colour);
    return true;
}

}  // namespace vg::ui
