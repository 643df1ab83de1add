// The palette row under the board in Edit mode: the exit, monster and hero pictures with the chosen tool's frame,
// the editor's verdict, and OK; and, where the row has no room for the verdict, its line of its own below. The
// pictures are painted into the board's image; for screen readers each has a button of its own over it that draws
// nothing and lets the mouse through.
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
    // The verdict's room is made for a text of about this many characters ("escape in N, rating R BAND").
    static constexpr int VerdictCharacters = 40;

    // The pictures are painted into the canvas's image with `painter`; OK and the row's verdict are the canvas's
    // children. The verdict's line is the window's to lay out under the canvas. A tool's button pressed by
    // assistive technology hands its tool to `choose`.
    PaletteRow(BoardCanvas& canvas, BoardPainter& painter, const std::function<void(EditTool)>& choose);

    QPushButton& OKButton() { return *okButton_; }
    EditFeedbackLabel& Feedback() { return *feedback_; }
    EditFeedbackLabel& FeedbackLine() { return *line_; }

    // Both places hold the text; true when it needs another room than the text before.
    bool SetFeedback(Dimensions dims, bool editing, const QString& text);
    // The height of the verdict's line with the board at `logicalPixels` a board pixel: none outside Edit mode or where
    // the row holds the verdict whole; else as many lines as the verdict, or a text of the designed length, needs
    // across the window, in the window's font at every zoom, as the status bar has it.
    int FeedbackLineHeight(Dimensions dims, bool editing, qreal logicalPixels) const;

    // Shows the row under a board of `dims` at the canvas's scale while editing; hides it otherwise.
    void Place(Dimensions dims, bool editing);
    // Paints the three pictures with a frame round the chosen tool's.
    void Paint(Dimensions dims, EditTool chosen);
    // The tool whose picture holds the board pixel.
    std::optional<EditTool> ToolAt(Dimensions dims, QPoint pixel) const;

private:
    bool VerdictFitsRow(Dimensions dims, qreal logicalPixels) const;

    BoardCanvas& canvas_;
    BoardPainter& painter_;
    QPushButton* okButton_;
    EditFeedbackLabel* feedback_;
    EditFeedbackLabel* line_;
    std::array<QAbstractButton*, 3> tools_{};
};

}  // namespace vg::ui
