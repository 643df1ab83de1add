// The note watches the whole application's input, so that a press anywhere, a menu or a shortcut takes it away.
#include "board/BoardNotice.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace vg::ui {

BoardNotice::BoardNotice(QWidget* canvas) : QLabel(canvas) {
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its name is its text, which a reader shows; what it is goes in the description.
    setAccessibleDescription(tr("Note"));
    SetSmooth(std::nullopt);
    hide();
    qApp->installEventFilter(this);
}

void BoardNotice::SetSmooth(std::optional<std::pair<QColor, QColor>> backgroundAndText) {
    if (!backgroundAndText) {
        return setStyleSheet(
            QStringLiteral("background: rgba(255, 255, 225, 235); color: black; border: 1px solid #808080; "
                           "padding: 2px;"));
    }
    const auto& [background, text] = *backgroundAndText;
    QColor border = text;
    border.setAlpha(96);
    setStyleSheet(
        QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: 6px; padding: 4px 6px;")
            .arg(background.name(QColor::HexArgb), text.name(), border.name(QColor::HexArgb)));
}

BoardNotice::~BoardNotice() { qApp->removeEventFilter(this); }

void BoardNotice::Show(const QString& text) {
    setText(text);
    setAccessibleDescription(text);
    const QWidget& canvas = *parentWidget();
    const int width = canvas.width() - 2;
    const int height = std::min(heightForWidth(width), canvas.height() - 2);
    setGeometry(1, canvas.height() - height - 1, width, height);
    show();
    raise();
}

bool BoardNotice::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::MouseButtonPress) hide();
    return QLabel::eventFilter(watched, event);
}

}  // namespace vg::ui
