// The palette row under the board in Edit mode: the exit, monster and hero pictures with the chosen tool's frame,
// the editor's verdict, and OK; and, where the row has no room for the verdict, its line of its own below.
#pragma once

#include <QPushButton>
#include <optional>

#include "board/BoardCanvas.h"
#include "board/BoardPainter.h"
#include "editor/Editor.h"
#include "window/EditFeedbackLabel.h"

namespace vg::ui {

class PaletteRow {
public:
    static constexpr int Height = 20;
    // The verdict's room is made for a text of about this many characters ("escape in N, rating R BAND").
    static constexpr int VerdictCharacters = 40;

    // The pictures are painted into the canvas's image with `painter`; OK and the row's verdict are the canvas's
    // children. The verdict's line is the window's to lay out under the canvas.
    PaletteRow(BoardCanvas& canvas, BoardPainter& painter);

    QPushButton& OKButton() { return *okButton_; }
    EditFeedbackLabel& Feedback() { return *feedback_; }
    EditFeedbackLabel& FeedbackLine() { return *line_; }

    // Both places hold the text; true when it needs another room than the text before.
    bool SetFeedback(Dimensions dims, bool editing, const QString& text);
    // The height of the verdict's line at a scale: none outside Edit mode or where the row holds the verdict whole;
    // else as many lines as the verdict, or a text of the designed length, needs across the window, in the
    // window's font at every zoom, as the status bar has it.
    int FeedbackLineHeight(Dimensions dims, bool editing, BoardScale scale) const;

    // Shows the row under a board of `dims` at the canvas's scale while editing; hides it otherwise.
    void Place(Dimensions dims, bool editing);
    // Paints the three pictures with a frame round the chosen tool's.
    void Paint(Dimensions dims, EditTool chosen);
    // The tool whose picture holds the board pixel.
    std::optional<EditTool> ToolAt(Dimensions dims, QPoint pixel) const;

private:
    bool VerdictFitsRow(Dimensions dims, BoardScale scale) const;

    BoardCanvas& canvas_;
    BoardPainter& painter_;
    QPushButton* okButton_;
    EditFeedbackLabel* feedback_;
    EditFeedbackLabel* line_;
};

}  // namespace vg::ui
