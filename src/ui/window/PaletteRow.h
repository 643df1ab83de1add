// The palette row under the board in Edit mode: the exit, monster and hero pictures with the chosen tool's frame,
// the editor's verdict, and OK. The pictures are painted into the board's image; for screen readers each has a
// button of its own over it that draws nothing and lets the mouse through.
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>

#include "board/BoardCanvas.h"
#include "board/BoardPainter.h"
#include "editor/Editor.h"
#include "window/EditFeedbackLabel.h"

namespace vg::ui {

class PaletteRow {
    Q_DECLARE_TR_FUNCTIONS(vg::ui::PaletteRow)

public:
    static constexpr int Height = 20;

    // The pictures are painted into the canvas's image with `painter`; OK and the verdict are the canvas's children.
    // A tool's button pressed by assistive technology hands its tool to `choose`.
    PaletteRow(BoardCanvas& canvas, BoardPainter& painter, const std::function<void(EditTool)>& choose);

    QPushButton& OKButton() { return *okButton_; }
    // The buttons over the exit, monster and hero pictures, from the left.
    QAbstractButton& ToolButton(std::size_t index) { return *tools_[index]; }
    EditFeedbackLabel& Feedback() { return *feedback_; }

    // Shows the row under a board of `dims` at the canvas's scale while editing; hides it otherwise.
    void Place(Dimensions dims, bool editing);
    // Paints the three pictures with a frame round the chosen tool's.
    void Paint(Dimensions dims, EditTool chosen);
    // The tool whose picture holds the board pixel.
    std::optional<EditTool> ToolAt(Dimensions dims, QPoint pixel) const;

private:
    BoardCanvas& canvas_;
    BoardPainter& painter_;
    QPushButton* okButton_;
    EditFeedbackLabel* feedback_;
    std::array<QAbstractButton*, 3> tools_{};
};

}  // namespace vg::ui
