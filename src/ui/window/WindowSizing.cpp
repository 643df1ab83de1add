// A board too large for the screen even at zoom 1 is shown smaller rather than in a scroll area: the whole
// labyrinth, the monster and the exit stay in sight, as in the small board games of the desktops.
#include "window/WindowSizing.h"

#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "window/StatusPanels.h"
#include "window/WindowPlacement.h"

namespace vg::ui {

namespace {

// Where even this does not fit, the window keeps to the screen as best it can.
constexpr qreal MinimumDevicePixels = 0.1;

}  // namespace

QSize ClientSize(Dimensions dims, GameMode mode) {
    const int boardHeight = CellPitch * dims.rowCount + 2;
    return {CellPitch * dims.colCount + 2, boardHeight + (mode == ModeEdit ? PaletteRow::Height : 0)};
}

WindowSizing::WindowSizing(QMainWindow& window, BoardCanvas& canvas, const PaletteRow& palette, ViewMenu& view)
    : window_(window), canvas_(canvas), palette_(palette), view_(view) {}

QSize WindowSizing::WindowAt(Dimensions dims, GameMode mode, const BoardView& view) const {
    const QSize shown = view.ToLogical(ClientSize(dims, mode));
    // The bars hold the window at their least width however narrow the board, and the menu bar wraps at that.
    const int width = std::max(shown.width(), window_.minimumSizeHint().width());
    const int menuHeight = window_.menuBar()->heightForWidth(width);
    const int line = palette_.FeedbackLineHeight(dims, mode == ModeEdit, view.LogicalPixels());
    return {width, menuHeight + shown.height() + line + StatusPanels::BarHeight};
}

// The bars around the board take a height that follows the width (a narrow menu bar wraps), so the scale is
// searched for rather than worked out: whole device pixels downwards for pictures, else halving the interval.
BoardView WindowSizing::LargestFitting(Dimensions dims, GameMode mode) const {
    return LargestWithin(dims, mode, AvailableRoom(window_), canvas_.ScaleAt(MinZoom).DevicePixels());
}

BoardView WindowSizing::LargestWithin(Dimensions dims, GameMode mode, QSize room, qreal highest) const {
    const qreal ratio = canvas_.devicePixelRatioF();
    const auto viewAt = [ratio](qreal devicePixels) { return BoardView(devicePixels, QPoint(0, 0), ratio); };
    const auto fits = [&](qreal devicePixels) {
        const QSize window = WindowAt(dims, mode, viewAt(devicePixels));
        return window.width() <= room.width() && window.height() <= room.height();
    };
    qreal high = highest;
    if (canvas_.Fitting() == BoardFitting::WholePixels) {
        for (int whole = static_cast<int>(std::floor(high)); whole >= 1; --whole) {
            if (fits(whole)) return viewAt(whole);
        }
        high = std::min<qreal>(high, 1);
    }
    qreal low = 0;
    for (int round = 0; round < 24; ++round) {
        const qreal middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return viewAt(std::max(low, MinimumDevicePixels));
}

void WindowSizing::Fit(Dimensions dims, GameMode mode) {
    const bool fullSize = window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // Before the least size below, which may grow the window.
    NoteChosenSize(fullSize);
    const QSize client = ClientSize(dims, mode);
    const auto fits = [&](const BoardView& view) { return FitsScreen(window_, WindowAt(dims, mode, view)); };
    const int zoom = view_.Refit([&](int z) { return fits(canvas_.ScaleAt(z)); });
    canvas_.SetBoardSize(client);
    const BoardView shown = fits(canvas_.ScaleAt(zoom)) ? canvas_.ScaleAt(zoom) : LargestFitting(dims, mode);
    const QSize least = WindowAt(dims, mode, fits(canvas_.ScaleAt(MinZoom)) ? canvas_.ScaleAt(MinZoom) : shown);
    window_.setMinimumSize(least);
    // The size the zoom gives, whenever the labyrinth, the mode or the zoom asks for another, or the zoom is
    // chosen again; otherwise the size the player gave the window stays, and the board fits itself into it. Once
    // the player has sized the window, another labyrinth keeps to that size until a zoom is chosen.
    const QSize size = WindowAt(dims, mode, shown);
    bool fit = std::exchange(zoomedSize_, size) != size;
    if (std::exchange(zoomChosen_, false)) {
        chosenSize_.reset();
        fit = true;
    }
    if (fit && !fullSize) {
        givenSize_ = chosenSize_ ? InChosenSize(dims, mode).expandedTo(least) : size;
        window_.resize(givenSize_);
        // A window not shown yet lays its children out only when it is shown.
        if (!chosenSize_) canvas_.resize(shown.ToLogical(client));
    }
    KeepOnScreen(window_);
}

void WindowSizing::NoteChosenSize(bool fullSize) {
    if (!fullSize && givenSize_.isValid() && window_.size() != givenSize_) chosenSize_ = window_.size();
}

QSize WindowSizing::InChosenSize(Dimensions dims, GameMode mode) const {
    const QSize room = chosenSize_->boundedTo(AvailableRoom(window_));
    if (canvas_.Fitting() == BoardFitting::AnyScale) return room;
    const QSize client = ClientSize(dims, mode);
    const qreal boardAlone = std::min(static_cast<qreal>(room.width()) / client.width(),
                                      static_cast<qreal>(room.height()) / client.height());
    return WindowAt(dims, mode, LargestWithin(dims, mode, room, boardAlone * canvas_.devicePixelRatioF()));
}

int WindowSizing::FirstStartZoomFor(Dimensions dims, GameMode mode) const {
    return FirstStartZoom([&](int zoom) { return WindowAt(dims, mode, canvas_.ScaleAt(zoom)); },
                          [this](QSize size) { return FitsScreen(window_, size); });
}

bool WindowSizing::FitImageScale(const BoardTheme& theme, BoardPainter& painter) {
    const qreal scale = theme.Fitting() == BoardFitting::AnyScale ? canvas_.Scale().DevicePixels() : 1;
    if (scale == canvas_.ImageScale()) return false;
    canvas_.SetImageScale(scale);
    painter.SetTheme(theme, scale);
    return true;
}

}  // namespace vg::ui
