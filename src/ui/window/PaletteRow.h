// The palette row under the board in Edit mode: the exit, monster and hero pictures with the chosen tool's frame,
// the editor's verdict, and OK.
#pragma once

#include <QCoreApplication>
#include <QPushButton>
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
    PaletteRow(BoardCanvas& canvas, BoardPainter& painter);

    QPushButton& OKButton() { return *okButton_; }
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
};

}  // namespace vg::ui
