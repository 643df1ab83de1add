// A small fixed window shown over the main window, which stays disabled until it closes.
#pragma once

#include <QWidget>

namespace vg::ui {

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    SecondaryWindow(QWidget* mainWindow, const QString& caption, QSize clientSize);

    // Disables the main window, prepares the window for this showing and shows it without a modal loop.
    void Open();

protected:
    // Runs at every showing, before the window appears.
    virtual void FormActivate() = 0;
    // Enter, wherever the focus is in the window; Escape closes it.
    virtual void EnterPressed() = 0;
    void keyPressEvent(QKeyEvent* event) override;
    // Every way of closing (a button, the title bar, the window manager) enables the main window again.
    void closeEvent(QCloseEvent* event) override;

    QWidget& MainWindow() const { return *mainWindow_; }

private:
    // Under a right-to-left language the controls change sides, once for each change of direction.
    void MirrorForDirection();

    QWidget* mainWindow_;
    Qt::LayoutDirection mirroredFor_ = Qt::LeftToRight;
};

}  // namespace vg::ui
