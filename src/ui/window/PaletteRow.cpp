#include "window/PaletteRow.h"

#include <array>

#include "board/Fonts.h"
#include "model/Geometry.h"

namespace vg::ui {

namespace {

struct PaletteEntry {
    EditTool tool;
    int left;
    CellLook look;
};

// From the left: exit, monster, hero.
constexpr std::array<PaletteEntry, 3> Palette{{
    {ToolExit, 1, CellLook::Exit},
    {ToolMonster, 21, CellLook::Monster},
    {ToolHero, 41, CellLook::Hero},
}};

int PaletteTop(Dimensions dims) { return CellPitch * dims.rowCount + 1; }

}  // namespace

PaletteRow::PaletteRow(BoardCanvas& canvas, BoardPainter& painter)
    : canvas_(canvas),
      painter_(painter),
      okButton_(new QPushButton(QStringLiteral("OK"), &canvas)),
      feedback_(new EditFeedbackLabel(&canvas)) {
    okButton_->setFocusPolicy(Qt::NoFocus);
    okButton_->hide();
    feedback_->hide();
}

void PaletteRow::Place(Dimensions dims, bool editing) {
    if (!editing) {
        feedback_->hide();
        return okButton_->hide();
    }
    const BoardView scale = canvas_.Scale();
    const int okLeft = CellPitch * dims.colCount - 39;
    okButton_->setGeometry(scale.ToLogical(QRect(okLeft, PaletteTop(dims), 40, Height)));
    okButton_->setFont(WindowFont(scale.LogicalPixels()));
    okButton_->show();
    // From just right of the last palette picture to just left of OK, at the board's zoom.
    const int feedbackLeft = Palette.back().left + CellPitch + 2;
    feedback_->setGeometry(scale.ToLogical(QRect(feedbackLeft, PaletteTop(dims), okLeft - 2 - feedbackLeft, Height)));
    feedback_->setFont(WindowFont(scale.LogicalPixels()));
    feedback_->show();
}

void PaletteRow::Paint(Dimensions dims, EditTool chosen) {
    const int top = PaletteTop(dims);
    for (const PaletteEntry& entry : Palette) painter_.DrawCell(entry.look, {entry.left, top});
    for (const PaletteEntry& entry : Palette) {
        // One pixel short of the picture's bottom row.
        if (entry.tool == chosen) painter_.FrameRect(QRect(entry.left, top, CellPitch, CellPitch - 1));
    }
}

std::optional<EditTool> PaletteRow::ToolAt(Dimensions dims, QPoint pixel) const {
    const int top = PaletteTop(dims);
    for (const PaletteEntry& entry : Palette) {
        if (QRect(entry.left, top, CellPitch, CellPitch).contains(pixel)) return entry.tool;
    }
    return std::nullopt;
}

}  // namespace vg::ui
