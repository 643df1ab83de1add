// A short note laid over the board, clear of the pieces where it can be, which goes at the next key, click or
// command.
#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "board/BoardView.h"
#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg::ui {

// The canvas areas of the hero, the monster and the exit, in that order, for the note to keep clear of.
std::vector<QRect> PieceAreas(const Lattice& board, Dimensions dims, const BoardView& view);

class BoardNotice : public QLabel {
    Q_OBJECT
public:
    // A child of the board canvas: the canvas's pixels and the window's size stay as they are.
    explicit BoardNotice(QWidget* canvas);
    ~BoardNotice() override;

    // The areas of the canvas the note keeps clear of, the most important first (the hero, then the monster and
    // the exit).
    using KeepClear = std::function<std::vector<QRect>()>;
    void SetKeepClear(KeepClear keepClear) { keepClear_ = std::move(keepClear); }

    // At the bottom of the board, else at its top, else in a corner, whichever first leaves every area to keep
    // clear in sight; where none does, the first that leaves the hero in sight; else at the bottom.
    void Show(const QString& text);
    bool Showing() const { return !isHidden(); }
    // The note of a theme drawn at any scale: rounded, in its colours; none for the original pale yellow box.
    void SetSmooth(std::optional<std::pair<QColor, QColor>> backgroundAndText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect Place() const;

    KeepClear keepClear_;
};

}  // namespace vg::ui
