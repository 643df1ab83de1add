// A maximised window remembers the size it had before, so that leaving the maximised state after a start gives
// that size back; a minimised one remembers nothing new.
#include "window/RememberedPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpression>

#include "dialogs/WindowSpot.h"

namespace vg::ui {

namespace {

// Keeps the window's place in the settings under one set of keys per screen and gives it back at a
// start. Window events reach Note through eventFilter, but Note writes nothing until Restore has
// set noting_, so the moves and resizes of building the window cannot overwrite the remembered
// place. Restore takes the place Remembered finds, fits it to the screen's available area and has
// Note store the result.
const QString PlacePrefix = QStringLiteral("window/");
const QString LastScreenKey = QStringLiteral("window/lastScreen");

QString GeometryKey(const QString& screenKey) { return PlacePrefix + screenKey + QStringLiteral("/geometry"); }
QString MaximisedKey(const QString& screenKey) { return PlacePrefix + screenKey + QStringLiteral("/maximised"); }

QString GeometryText(const QRect& rect) {
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Takes exactly four whole numbers with a positive size: "10,20,800,600" is an 800 by 600 window
// at 10,20. An empty text splits into one part, so a key never written counts as nothing
// remembered.
std::optional<QRect> GeometryOfText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    int numbers[4] = {};
    for (int index = 0; index < 4; ++index) {
        bool ok = false;
        numbers[index] = parts[index].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const QRect rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (rect.width() <= 0 || rect.height() <= 0) return std::nullopt;
    return rect;
}

QScreen* PresentScreen(const QString& screenKey) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (ScreenKey(*screen) == screenKey) return screen;
    }
    return nullptr;
}

}  // namespace

// Each run of other characters becomes one dash: a screen "HDMI 1" of 1920x1080 at 0,0 gives
// "HDMI-1-1920x1080-at-0-0".
QString ScreenKey(const QScreen& screen) {
    const QRect area = screen.geometry();
    QString name = screen.name();
    // The settings file's keys keep to letters, digits and dashes.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    return QStringLiteral("%1-%2x%3-at-%4-%5")
        .arg(name.isEmpty() ? QStringLiteral("screen") : name)
        .arg(area.width())
        .arg(area.height())
        .arg(area.x())
        .arg(area.y());
}

RememberedPlace::RememberedPlace(QWidget& window, SettingsStore& store)
    : QObject(&window), window_(window), store_(store) {
    window_.installEventFilter(this);
}

bool RememberedPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) Note();
    }
    // False lets the window still handle the event itself.
    return false;
}

void RememberedPlace::Note() {
    if (!noting_ || !window_.isVisible() || window_.isMinimized() || !window_.screen()) return;
    const QString screen = ScreenKey(*window_.screen());
    const bool maximised = window_.isMaximized();
    // While maximised, the size to go back to.
    const QRect normal = window_.normalGeometry();
    // normalGeometry leaves out the frame while pos includes it, so the frame's offset is taken
    // off: a normal top left of 108,130 with a frame offset of 8,30 is kept as 100,100.
    const QRect kept = maximised && normal.isValid()
                           ? QRect(normal.topLeft() - (window_.geometry().topLeft() - window_.pos()), normal.size())
                           : QRect(window_.pos(), window_.size());
    store_.SetValue(LastScreenKey, screen);
    store_.SetValue(MaximisedKey(screen), maximised);
    // Maximised with no valid normal geometry, only the flag is written, and the size stored
    // earlier stays.
    if (!maximised || normal.isValid()) store_.SetValue(GeometryKey(screen), GeometryText(kept));
}

std::optional<WindowPlace> RememberedPlace::PlaceOn(const QString& screenKey) const {
    const auto geometry = GeometryOfText(store_.Value(GeometryKey(screenKey)).toString());
    if (!geometry) return std::nullopt;
    // Compared as text because a bool gives "true" through toString, whether the store returns it
    // as a bool or as a string.
    return WindowPlace{*geometry, store_.Value(MaximisedKey(screenKey)).toString() == QLatin1String("true")};
}

std::optional<WindowPlace> RememberedPlace::Remembered() const {
    const QString last = store_.Value(LastScreenKey).toString();
    if (PresentScreen(last)) {
        if (auto place = PlaceOn(last)) return place;
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (auto place = PlaceOn(ScreenKey(*screen))) return place;
    }
    return std::nullopt;
}

bool RememberedPlace::Restore() {
    const auto place = Remembered();
    // Set only after the place is read: from here on the resize and move below can themselves
    // trigger Note and overwrite the stored values.
    noting_ = true;
    if (!place) {
        Note();
        return false;
    }
    QScreen* screen = QGuiApplication::screenAt(place->geometry.center());
    // The remembered centre may lie on no screen, and screenAt then returns null.
    if (!screen) screen = window_.screen();
    const QRect available = screen->availableGeometry();
    const QSize frameExtra = window_.frameGeometry().size() - window_.size();
    const QSize size = place->geometry.size();
    // The frame counts towards the room needed: an 800x600 window with a frame adding 16x39 needs
    // 816x639 available.
    const bool roomy = size.width() + frameExtra.width() <= available.width() &&
                       size.height() + frameExtra.height() <= available.height() &&
                       size.width() >= window_.minimumWidth() && size.height() >= window_.minimumHeight();
    if (roomy) window_.resize(size);
    // Uses the size after the resize above, so the window is kept inside by its actual size even
    // when the remembered one was refused.
    window_.move(KeptInside(QRect(place->geometry.topLeft(), window_.size() + frameExtra), available));
    // Maximised last, so that the place and size just set are the ones to go back to.
    if (place->maximised) window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    Note();
    return true;
}

}  // namespace vg::ui
