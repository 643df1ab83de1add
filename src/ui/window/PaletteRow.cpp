#include "window/PaletteRow.h"

#include <array>

#include "board/Fonts.h"
#include "board/Pictures.h"
#include "model/Geometry.h"

namespace vg::ui {

namespace {

struct PaletteEntry {
    EditTool tool;
    int left;
    QImage Pictures::*picture;
    const char* name;
};

// From the left: exit, monster, hero.
constexpr std::array<PaletteEntry, 3> Palette{{
    {ToolExit, 1, &Pictures::ImExit, QT_TRANSLATE_NOOP("vg::ui::PaletteRow", "Exit tool")},
    {ToolMonster, 21, &Pictures::ImMH, QT_TRANSLATE_NOOP("vg::ui::PaletteRow", "Monster tool")},
    {ToolHero, 41, &Pictures::ImT, QT_TRANSLATE_NOOP("vg::ui::PaletteRow", "Hero tool")},
}};

// A tool picture's button: it draws nothing over the painted picture, and the mouse goes through to the canvas,
// which handles presses on the palette itself.
class PictureButton : public QAbstractButton {
public:
    PictureButton(QWidget* canvas, const QString& name) : QAbstractButton(canvas) {
        setAccessibleName(name);
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

int PaletteTop(Dimensions dims) { return CellPitch * dims.rowCount + 1; }

}  // namespace

PaletteRow::PaletteRow(BoardCanvas& canvas, BoardPainter& painter, const std::function<void(EditTool)>& choose)
    : canvas_(canvas),
      painter_(painter),
      okButton_(new QPushButton(tr("OK"), &canvas)),
      feedback_(new EditFeedbackLabel(&canvas)) {
    okButton_->setFocusPolicy(Qt::NoFocus);
    okButton_->hide();
    feedback_->setAccessibleName(tr("Verdict"));
    feedback_->hide();
    for (std::size_t index = 0; index < Palette.size(); ++index) {
        tools_[index] = new PictureButton(&canvas, tr(Palette[index].name));
        tools_[index]->hide();
        const EditTool tool = Palette[index].tool;
        QObject::connect(tools_[index], &QAbstractButton::clicked, tools_[index], [choose, tool] { choose(tool); });
    }
}

void PaletteRow::Place(Dimensions dims, bool editing) {
    for (QAbstractButton* tool : tools_) tool->setVisible(editing);
    if (!editing) {
        feedback_->hide();
        return okButton_->hide();
    }
    const BoardScale scale = canvas_.Scale();
    for (std::size_t index = 0; index < Palette.size(); ++index) {
        tools_[index]->setGeometry(scale.ToLogical(QRect(Palette[index].left, PaletteTop(dims), CellPitch, CellPitch)));
    }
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
    for (std::size_t index = 0; index < Palette.size(); ++index)
        tools_[index]->setChecked(Palette[index].tool == chosen);
    for (const PaletteEntry& entry : Palette) painter_.DrawPicture(BoardPictures().*entry.picture, {entry.left, top});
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
