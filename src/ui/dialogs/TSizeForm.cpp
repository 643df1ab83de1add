// The numbers cannot be typed, only stepped, so the dialog never holds a size outside its limits.
#include "dialogs/TSizeForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "board/Fonts.h"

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

QLabel* StaticText(QWidget* parent, const QString& caption, QRect geometry) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

TSizeForm::TSizeForm(QWidget* mainWindow, const Game& game, StartNew startNew)
    : SecondaryWindow(mainWindow, QStringLiteral("Size"), QSize(104, 74)), game_(game), startNew_(std::move(startNew)) {
    setFont(WindowFont());
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_->setGeometry(2, 53, 51, 20);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(52, 53, 51, 20);
    auto* group = new QGroupBox(this);
    group->setGeometry(1, -3, 103, 55);
    rows_ = new SteppingSpinBox(group);
    rows_->setGeometry(60, 7, 39, 22);
    cols_ = new SteppingSpinBox(group);
    cols_->setGeometry(60, 30, 40, 22);
    StaticText(group, QStringLiteral("Rows:"), QRect(7, 10, 34, 17));
    StaticText(group, QStringLiteral("Columns:"), QRect(6, 33, 47, 17));
    keep_ = new QCheckBox(tr("Keep the labyrinth"), this);
    keep_->setAccessibleName(tr("Keep the labyrinth"));
    keep_->setAccessibleDescription(tr("Resize the labyrinth being edited instead of starting an empty one"));
    keep_->hide();
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, rows_);
    setTabOrder(rows_, cols_);
    setTabOrder(cols_, keep_);
    connect(ok_, &QPushButton::clicked, this, &TSizeForm::Button1Click);
    connect(cancel_, &QPushButton::clicked, this, &TSizeForm::Button2Click);
}

void TSizeForm::OpenFor(SizeUse preferred) {
    preferred_ = preferred;
    Open();
}

void TSizeForm::FormActivate() {
    // The choice takes a row under the group box; the rest stays where it always was.
    keepOffered_ = game_.Play().Mode() == ModeEdit;
    keep_->setVisible(keepOffered_);
    keep_->setChecked(keepOffered_ && preferred_ == SizeUse::KeepLabyrinth);
    const int keepRow = keepOffered_ ? 20 : 0;
    if (keepOffered_) keep_->setGeometry(6, 53, keep_->sizeHint().width(), keepRow);
    ok_->move(2, 53 + keepRow);
    cancel_->move(52, 53 + keepRow);
    setFixedSize(std::max(104, keepOffered_ ? keep_->sizeHint().width() + 12 : 0), 74 + keepRow);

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
    const SizeUse use = keepOffered_ && keep_->isChecked() ? SizeUse::KeepLabyrinth : SizeUse::NewLabyrinth;
    close();
    startNew_(rows, cols, use);
}

}  // namespace vg::ui
