// The numbers cannot be typed, only stepped, so the dialog never holds a size outside its limits.
#include "dialogs/TSizeForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "board/Fonts.h"
#include "language/ElidingLabel.h"

namespace vg::ui {

namespace {

// A spin box whose text is read-only while its arrows, the Up and Down keys and the wheel still step it.
class SteppingSpinBox : public QSpinBox {
public:
    explicit SteppingSpinBox(QWidget* parent) : QSpinBox(parent) {
        lineEdit()->setReadOnly(true);
        setMinimum(TSizeForm::MinInterior);
    }
};

// The caption names the spin box it stands by, for the keyboard (its underlined letter) and for screen readers.
QLabel* StaticText(QWidget* parent, const QString& caption, QRect geometry, QWidget* buddy) {
    auto* label = new ElidingLabel(parent);
    label->setGeometry(geometry);
    label->setBuddy(buddy);
    label->SetWholeText(caption);
    return label;
}

}  // namespace

TSizeForm::TSizeForm(QWidget* mainWindow, const Game& game, StartNew startNew)
    : SecondaryWindow(mainWindow, tr("Size"), QSize(104, 74)), game_(game), startNew_(std::move(startNew)) {
    setFont(WindowFont());
    ok_ = new QPushButton(tr("Ok"), this);
    ok_->setGeometry(2, 53, 51, 20);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setGeometry(52, 53, 51, 20);
    auto* group = new QGroupBox(this);
    group->setGeometry(1, -3, 103, 55);
    rows_ = new SteppingSpinBox(group);
    rows_->setGeometry(60, 7, 39, 22);
    cols_ = new SteppingSpinBox(group);
    cols_->setGeometry(60, 30, 40, 22);
    StaticText(group, tr("&Rows:"), QRect(7, 10, 34, 17), rows_);
    StaticText(group, tr("&Columns:"), QRect(6, 33, 47, 17), cols_);
    GrowToFit(*group);
    grownWidth_ = width();
    keep_.setText(tr("&Keep the labyrinth"));
    keep_.setAccessibleName(tr("Keep the labyrinth"));
    keep_.setAccessibleDescription(tr("Resize the labyrinth being edited instead of starting an empty one"));
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, rows_);
    setTabOrder(rows_, cols_);
    connect(ok_, &QPushButton::clicked, this, &TSizeForm::Button1Click);
    connect(cancel_, &QPushButton::clicked, this, &TSizeForm::Button2Click);
}

// A translation's longer captions widen their labels, moving the spin boxes right, and both buttons alike, widening
// the dialog with them; the original's fit as they are.
void TSizeForm::GrowToFit(QWidget& group) {
    constexpr int ButtonWidth = 51;
    constexpr int Padding = 8;
    constexpr int Gap = 2;
    int shift = 0;
    for (ElidingLabel* label : group.findChildren<ElidingLabel*>()) {
        const int needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->WholeText()).width();
        if (needed <= label->width()) continue;
        label->resize(needed, label->height());
        label->SetWholeText(label->WholeText());  // a hidden label hears of its new size only when shown
        shift = std::max(shift, label->x() + needed + Gap - rows_->x());
    }
    for (QSpinBox* box : {rows_, cols_}) box->move(box->x() + shift, box->y());
    const QFontMetrics metrics(ok_->font());
    const int button =
        std::max(metrics.horizontalAdvance(ok_->text()), metrics.horizontalAdvance(cancel_->text())) + Padding;
    const int grown = std::max(width() + shift, 2 * std::max(button, ButtonWidth) + 2);
    if (grown == width()) return;
    const int half = (grown - 1) / 2;
    ok_->resize(half, ok_->height());
    cancel_->setGeometry(1 + half, cancel_->y(), half, cancel_->height());
    group.resize(group.width() + grown - width(), group.height());
    setFixedSize(grown, height());
}

void TSizeForm::OpenFor(SizeUse preferred) {
    preferred_ = preferred;
    Open();
}

void TSizeForm::FormActivate() {
    // The choice takes a row under the group box; the rest stays where it always was.
    keepOffered_ = game_.Play().Mode() == ModeEdit;
    keep_.setParent(keepOffered_ ? this : nullptr);
    keep_.setChecked(keepOffered_ && preferred_ == SizeUse::KeepLabyrinth);
    const int keepRow = keepOffered_ ? 20 : 0;
    if (keepOffered_) {
        keep_.setFont(font());
        keep_.setGeometry(6, 53, keep_.sizeHint().width(), keepRow);
        setTabOrder(cols_, &keep_);
        keep_.show();
    }
    ok_->move(ok_->x(), 53 + keepRow);
    cancel_->move(cancel_->x(), 53 + keepRow);
    setFixedSize(std::max(grownWidth_, keepOffered_ ? keep_.sizeHint().width() + 12 : 0), 74 + keepRow);

    const Dimensions dims = game_.Play().Dims();
    rows_->setMaximum(MaxInteriorSize);
    rows_->setValue(InteriorRows(dims));
    cols_->setMaximum(MaxInteriorSize);
    cols_->setValue(InteriorCols(dims));
    move(MainWindow().pos() + QPoint(50, 50));
    // The first Up or Down steps the rows, whatever the tab order puts first.
    rows_->setFocus();
}

void TSizeForm::Button1Click() {
    const int rows = rows_->value();
    const int cols = cols_->value();
    const SizeUse use = keepOffered_ && keep_.isChecked() ? SizeUse::KeepLabyrinth : SizeUse::NewLabyrinth;
    close();
    startNew_(rows, cols, use);
}

}  // namespace vg::ui
