// The palette row under the board in Edit mode: the three pictures, the verdict and OK, placed for the board's width.
#include "window/PaletteRow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>

#include "board/Fonts.h"
#include "model/Geometry.h"

namespace vg::ui {

namespace {

struct PaletteEntry {
    EditTool tool;
    int left;
    CellLook look;
    const char* name;
};

// From the left: exit, monster, hero.
constexpr std::array<PaletteEntry, 3> Palette{{
    {ToolExit, 1, CellLook::Exit, QT_TRANSLATE_NOOP("vg::ui::PaletteRow", "Exit tool")},
    {ToolMonster, 21, CellLook::Monster, QT_TRANSLATE_NOOP("vg::ui::PaletteRow", "Monster tool")},
    {ToolHero, 41, CellLook::Hero, QT_TRANSLATE_NOOP("vg::ui::PaletteRow", "Hero tool")},
}};

// A tool picture's button: it draws nothing over the painted picture but a focus frame while Tab has brought the
// focus to it (Space then chooses the tool), and the mouse goes through to the canvas, which handles presses on
// the palette itself.
class PictureButton : public QAbstractButton {
public:
    PictureButton(QWidget* canvas, const QString& name) : QAbstractButton(canvas) {
        setAccessibleName(name);
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

int PaletteTop(Dimensions dims) { return CellPitch * dims.rowCount + 1; }
int OkLeft(Dimensions dims) { return CellPitch * dims.colCount - 39; }

// From just right of the last palette picture to just left of OK, in board pixels.
QRect RowVerdictArea(Dimensions dims) {
    const int left = Palette.back().left + CellPitch + 2;
    return {left, PaletteTop(dims), OkLeft(dims) - 2 - left, PaletteRow::Height};
}

// Across the board, a little in from its edges, in logical pixels.
constexpr int LineMargin = 2;
int LineTextWidth(Dimensions dims, qreal logicalPixels) {
    return qCeil((CellPitch * dims.colCount + 2) * logicalPixels) - 2 * LineMargin;
}

}  // namespace

PaletteRow::PaletteRow(BoardCanvas& canvas, BoardPainter& painter, const std::function<void(EditTool)>& choose)
    : canvas_(canvas),
      painter_(painter),
      okButton_(new QPushButton(tr("OK"), &canvas)),
      feedback_(new EditFeedbackLabel(&canvas, EditFeedbackLabel::Fit::Elide)),
      line_(new EditFeedbackLabel(canvas.parentWidget(), EditFeedbackLabel::Fit::Wrap)) {
    // Tab reaches OK after the palette's pictures; the style draws its focus.
    okButton_->setFocusPolicy(Qt::TabFocus);
    okButton_->hide();
    feedback_->hide();
    line_->setContentsMargins(LineMargin, 0, LineMargin, 0);
    line_->hide();
    for (std::size_t index = 0; index < Palette.size(); ++index) {
        tools_[index] = new PictureButton(&canvas, tr(Palette[index].name));
        tools_[index]->hide();
        const EditTool tool = Palette[index].tool;
        QObject::connect(tools_[index], &QAbstractButton::clicked, tools_[index], [choose, tool] { choose(tool); });
    }
    // Tab goes from the board through the pictures, left to right, to OK.
    QWidget::setTabOrder(tools_.back(), okButton_);
}

bool PaletteRow::SetFeedback(Dimensions dims, bool editing, const QString& text) {
    const qreal scale = canvas_.Scale().LogicalPixels();
    const bool inRow = VerdictFitsRow(dims, scale);
    const int lineHeight = FeedbackLineHeight(dims, editing, scale);
    feedback_->SetFeedback(text);
    line_->SetFeedback(text);
    return VerdictFitsRow(dims, scale) != inRow || FeedbackLineHeight(dims, editing, scale) != lineHeight;
}

bool PaletteRow::VerdictFitsRow(Dimensions dims, qreal logicalPixels) const {
    const QFontMetrics metrics(WindowFont(logicalPixels));
    const int needed =
        std::max(VerdictCharacters * metrics.averageCharWidth(), metrics.horizontalAdvance(feedback_->Feedback()));
    return qFloor(RowVerdictArea(dims).width() * logicalPixels) >= needed;
}

// The line belongs with the status bar under it: its text keeps the window's size at every zoom.
int PaletteRow::FeedbackLineHeight(Dimensions dims, bool editing, qreal logicalPixels) const {
    if (!editing || VerdictFitsRow(dims, logicalPixels)) return 0;
    const QFontMetrics metrics(WindowFont());
    const int width = LineTextWidth(dims, logicalPixels);
    const int designedLines = (VerdictCharacters * metrics.averageCharWidth() + width - 1) / width;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, Height * 100), Qt::TextWordWrap | Qt::AlignHCenter,
                                               feedback_->Feedback());
    return std::max(designedLines * metrics.lineSpacing(), wrapped.height()) + 2 * LineMargin;
}

void PaletteRow::Place(Dimensions dims, bool editing) {
    for (QAbstractButton* tool : tools_) tool->setVisible(editing);
    if (!editing) {
        feedback_->hide();
        line_->hide();
        return okButton_->hide();
    }
    const BoardView scale = canvas_.Scale();
    for (std::size_t index = 0; index < Palette.size(); ++index) {
        tools_[index]->setGeometry(scale.ToLogical(QRect(Palette[index].left, PaletteTop(dims), CellPitch, CellPitch)));
    }
    const QFont font = WindowFont(scale.LogicalPixels());
    okButton_->setGeometry(scale.ToLogical(QRect(OkLeft(dims), PaletteTop(dims), 40, Height)));
    okButton_->setFont(font);
    okButton_->show();
    feedback_->setGeometry(scale.ToLogical(RowVerdictArea(dims)));
    feedback_->setFont(font);
    line_->setFont(WindowFont());
    const int lineHeight = FeedbackLineHeight(dims, editing, scale.LogicalPixels());
    line_->setFixedHeight(std::max(lineHeight, 1));
    feedback_->setVisible(lineHeight == 0);
    line_->setVisible(lineHeight > 0);
}

void PaletteRow::Paint(Dimensions dims, EditTool chosen) {
    const int top = PaletteTop(dims);
    for (std::size_t index = 0; index < Palette.size(); ++index) {
        tools_[index]->setChecked(Palette[index].tool == chosen);
    }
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
