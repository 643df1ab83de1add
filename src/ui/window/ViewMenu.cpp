// The chosen zoom is what is remembered, not the one a large labyrinth forces, so a small one shows at it again.
#include "window/ViewMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <algorithm>
#include <utility>

namespace vg::ui {

namespace {

const QString ZoomKey = QStringLiteral("view/zoom");
const QString ReopenKey = QStringLiteral("start/reopenLast");

bool IsZoom(int zoom) { return zoom >= MinZoom && zoom <= MaxZoom; }

QString ZoomCaption(int zoom) { return ViewMenu::tr("Zoom &%1x").arg(zoom); }

// A store that cannot be read, or holds something else, leaves the zoom at 1.
int RememberedZoom(const SettingsStore& store) {
    bool ok = false;
    const int zoom = store.Value(ZoomKey).toInt(&ok);
    return ok && IsZoom(zoom) ? zoom : MinZoom;
}

}  // namespace

ViewMenu::ViewMenu(QMenuBar& bar, QAction* before, SettingsStore& store, std::function<void()> changed)
    : QObject(&bar), store_(store), changed_(std::move(changed)), chosen_(RememberedZoom(store)) {
    auto* menu = new QMenu(tr("&View"), &bar);
    menu_ = menu;
    bar.insertMenu(before, menu);
    zoomIn_ = menu->addAction(tr("Zoom &In"));
    zoomIn_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, this, [this] { Choose(zoom_ + 1); });
    zoomOut_ = menu->addAction(tr("Zoom &Out"));
    zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(zoomOut_, &QAction::triggered, this, [this] { Choose(zoom_ - 1); });
    menu->addSeparator();
    auto* group = new QActionGroup(menu);
    for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
        QAction* step = menu->addAction(ZoomCaption(zoom));
        step->setCheckable(true);
        step->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + zoom)));
        group->addAction(step);
        connect(step, &QAction::triggered, this, [this, zoom] { Choose(zoom); });
        steps_[static_cast<std::size_t>(zoom - MinZoom)] = step;
    }
    menu->addSeparator();
    // A new speed takes effect at the next slide, even in a replay that is running.
    animation_ = new RememberedChoice(
        *menu, tr("&Animation"), store_, QStringLiteral("view/animation"),
        {{"slow", tr("&Slow")}, {"normal", tr("&Normal")}, {"fast", tr("&Fast")}, {"instant", tr("&Instant")}},
        static_cast<int>(AnimationSpeed::Normal), [] {});
    theme_ = new RememberedChoice(*menu, tr("&Theme"), store_, QStringLiteral("view/theme"),
                                  {{"classic", tr("&Classic")}, {"smooth", tr("&Smooth")}},
                                  static_cast<int>(ThemeName::Classic), [this] { emit ThemeChosen(); });
    colours_ =
        new RememberedChoice(*menu, tr("Co&lours"), store_, QStringLiteral("view/colours"),
                             {{"desktop", tr("As the &Desktop")}, {"light", tr("&Light")}, {"dark", tr("&Dark")}},
                             static_cast<int>(ColourScheme::FollowDesktop), [this] { emit ThemeChosen(); });
    menu->addSeparator();
    reopenLast_ = menu->addAction(tr("&Reopen the last labyrinth at start"));
    reopenLast_->setCheckable(true);
    reopenLast_->setChecked(store_.Value(ReopenKey).toString() != QLatin1String("false"));
    connect(reopenLast_, &QAction::toggled, this, [this](bool on) { store_.SetValue(ReopenKey, on); });
}

int FirstStartZoom(const std::function<QSize(int)>& windowAt, const std::function<bool(QSize)>& fits) {
    int largestFitting = MinZoom;
    for (int zoom = MaxZoom; zoom >= MinZoom; --zoom) {
        const QSize window = windowAt(zoom);
        if (!fits(window)) continue;
        if (window.width() >= LeastFirstStartWidth) return zoom;
        largestFitting = std::max(largestFitting, zoom);
    }
    return largestFitting;
}

int ViewMenu::Refit(const Fits& fits) {
    zoom_ = MinZoom;
    for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
        const bool fit = fits(zoom);
        fits_[static_cast<std::size_t>(zoom - MinZoom)] = fit;
        if (zoom <= chosen_ && fit) zoom_ = zoom;
    }
    UpdateActions();
    return zoom_;
}

void ViewMenu::Choose(int zoom) {
    if (!IsZoom(zoom)) return;
    chosen_ = zoom;
    // A store that cannot be written keeps the choice for this run only.
    store_.SetValue(ZoomKey, zoom);
    changed_();
}

void ViewMenu::UpdateActions() {
    const auto fits = [this](int zoom) { return IsZoom(zoom) && fits_[static_cast<std::size_t>(zoom - MinZoom)]; };
    // The smallest zoom stays on even where nothing fits: the window then keeps to the screen as best it can.
    for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
        ZoomStep(zoom).setEnabled(zoom == MinZoom || fits(zoom));
        ZoomStep(zoom).setChecked(zoom == zoom_);
    }
    // Where not even zoom 1 fits, the board is shown smaller than it, and the menu says so.
    ZoomStep(MinZoom).setText(fits(MinZoom) ? ZoomCaption(MinZoom) : tr("Zoom &1x, shown smaller to fit the screen"));
    zoomIn_->setEnabled(fits(zoom_ + 1));
    zoomOut_->setEnabled(zoom_ > MinZoom);
}

}  // namespace vg::ui
