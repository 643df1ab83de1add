// Disabling the main window disables its child windows too, so this one is enabled again explicitly.
#include "dialogs/SecondaryWindow.h"

#include "dialogs/FocusRing.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>

namespace vg::ui {

namespace {

// A dialog to readers, as QDialog is, rather than a plain widget's filler.
QAccessibleInterface* SecondaryWindowAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(SecondaryWindow::staticMetaObject.className()) || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
}

}  // namespace

SecondaryWindow::SecondaryWindow(QWidget* mainWindow, const QString& caption, QSize clientSize)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow) {
    static const bool accessible = [] {
        QAccessible::installFactory(SecondaryWindowAccessible);
        return true;
    }();
    (void)accessible;
    setWindowTitle(caption);
    setFixedSize(clientSize);
    FocusRing::Follow(*this);
}

void SecondaryWindow::Open() {
    mainWindow_->setEnabled(false);
    setEnabled(true);
    FormActivate();
    MirrorForDirection();
    show();
    raise();
    activateWindow();
}

// The controls stand where the window's own geometry puts them, which no layout mirrors.
void SecondaryWindow::MirrorForDirection() {
    if (layoutDirection() == mirroredFor_) return;
    // The window's own controls and those in its group boxes; a control's inner parts are its own to place.
    for (QWidget* child : findChildren<QWidget*>()) {
        QWidget* parent = child->parentWidget();
        if (child->isWindow() || (parent != this && !qobject_cast<QGroupBox*>(parent))) continue;
        const QRect geometry = child->geometry();
        child->setGeometry(parent->width() - geometry.right() - 1, geometry.y(), geometry.width(), geometry.height());
    }
    mirroredFor_ = layoutDirection();
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return EnterPressed();
    case Qt::Key_Escape: close(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    mainWindow_->setEnabled(true);
    QWidget::closeEvent(event);
}

}  // namespace vg::ui
