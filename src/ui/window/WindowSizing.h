// The main window's size: the board at the zoom, or at the largest scale the screen has room for, with the menu
// bar, the verdict's line and the status bar; and the backing image's scale for a theme drawn at any scale.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <optional>

#include "board/BoardCanvas.h"
#include "board/BoardPainter.h"
#include "board/BoardTheme.h"
#include "model/Geometry.h"
#include "rules/GameMode.h"
#include "window/PaletteRow.h"
#include "window/ViewMenu.h"

namespace vg::ui {

// The board with the walls of its outermost lines, and the palette row below it in Edit mode, in board pixels.
QSize ClientSize(Dimensions dims, GameMode mode);

class WindowSizing {
public:
    WindowSizing(QMainWindow& window, BoardCanvas& canvas, const PaletteRow& palette, ViewMenu& view);

    // Sizes the window for a board of `dims` in `mode`: at the zoom, or the largest zoom that fits the screen, or,
    // where not even zoom 1 fits, at the largest scale that does. The minimum size never exceeds the screen.
    void Fit(Dimensions dims, GameMode mode);
    // The zoom was chosen again: the next Fit gives the window the zoom's size even where it has it already, and
    // forgets the size the player gave it.
    void ZoomChosen() { zoomChosen_ = true; }
    // The zoom of a first start (see FirstStartZoom) for a board of `dims` in `mode`.
    int FirstStartZoomFor(Dimensions dims, GameMode mode) const;
    // A theme drawn at any scale draws into an image at the screen's scale; true when it needs painting afresh.
    bool FitImageScale(const BoardTheme& theme, BoardPainter& painter);

    // The window's size with the board at `view`.
    QSize WindowAt(Dimensions dims, GameMode mode, const BoardView& view) const;
    // The largest scale at which the whole window fits the available area of its screen.
    BoardView LargestFitting(Dimensions dims, GameMode mode) const;

private:
    // The largest scale up to `highest` device pixels a board pixel at which the whole window fits `room`.
    BoardView LargestWithin(Dimensions dims, GameMode mode, QSize room, qreal highest) const;
    // The window's size for a board of `dims` in the size the player gave the window: that size for a theme drawn
    // at any scale; for pictures, snug round the board at the largest whole scale that fits it.
    QSize InChosenSize(Dimensions dims, GameMode mode) const;
    // A window whose size is not the one last given was resized by the player (or restored to such a size).
    void NoteChosenSize(bool fullSize);

    QMainWindow& window_;
    BoardCanvas& canvas_;
    const PaletteRow& palette_;
    ViewMenu& view_;
    QSize zoomedSize_;
    QSize givenSize_;
    std::optional<QSize> chosenSize_;
    bool zoomChosen_ = false;
};

}  // namespace vg::ui
