// Rows are read with the game's file reader; opening one goes through the game as File > Open does.
#include "journey/LevelsWindow.h"

#include "journey/FileNames.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/FocusRing.h"
#include "language/MessageText.h"

namespace vg::ui {

namespace {

const QString NoValue = QStringLiteral(u"—");

QString Count(std::optional<int> value) { return value ? QLocale().toString(*value) : NoValue; }

QPushButton* Button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Enter belongs to the table, which opens the current row.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

LevelsWindow::LevelsWindow(QWidget* parent, const Progress& progress)
    : QDialog(parent), progress_(progress), folderLabel_(new QLabel(this)), table_(new QTableWidget(this)) {
    setWindowTitle(tr("Levels"));
    table_->setColumnCount(ColumnCount);
    table_->setHorizontalHeaderLabels(
        {tr("Labyrinth"), tr("Size"), tr("Rating"), tr("Solution"), tr("Your best"), tr("Solved")});
    table_->setAccessibleName(tr("Labyrinths"));
    // The folder is the label's text, which readers hear as its name.
    folderLabel_->setAccessibleDescription(tr("Folder"));
    // Tab leaves the table for the buttons; the arrows walk the rows.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    // A double click activates the row as well.
    connect(table_, &QTableWidget::activated, this, [this](const QModelIndex& index) { OpenRow(index.row()); });

    QPushButton* open = Button(tr("&Open"), this);
    QPushButton* choose = Button(tr("C&hoose folder..."), this);
    QPushButton* close = Button(tr("Close"), this);
    connect(open, &QPushButton::clicked, this, [this] { OpenRow(table_->currentRow()); });
    connect(choose, &QPushButton::clicked, this, &LevelsWindow::ChooseFolder);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(choose);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderLabel_);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(520, 480);
    FocusRing::Follow(*this);
}

void LevelsWindow::ShowFolder(const QString& folder, const QString& current) {
    folder_ = folder;
    folderLabel_->setText(FileNameShown(folder));
    const std::vector<LevelEntry> entries = ReadLevelFolder(folder, LevelReading::Rated);
    table_->clearContents();
    table_->setRowCount(static_cast<int>(entries.size()));
    int currentRow = 0;
    for (int row = 0; row < table_->rowCount(); ++row) {
        AddRow(row, entries[static_cast<std::size_t>(row)]);
        if (entries[static_cast<std::size_t>(row)].path == current) currentRow = row;
    }
    table_->resizeColumnsToContents();
    if (table_->rowCount() > 0) table_->setCurrentCell(currentRow, ColumnName);
    table_->setFocus();
}

void LevelsWindow::AddRow(int row, const LevelEntry& entry) {
    QStringList texts;
    if (entry.Readable()) {
        const LabyrinthProgress progress = progress_.Of(entry.key);
        texts = {LevelName(entry.path),
                 QStringLiteral("%1x%2").arg(entry.dims.rowCount - 2).arg(entry.dims.colCount - 2),
                 entry.rating ? MessageText(RatingMessage(*entry.rating)) : NoValue,
                 Count(entry.solutionLength),
                 Count(progress.bestEscape),
                 SolvedMark(progress)};
    } else {
        texts = {LevelName(entry.path), QStringLiteral("?"), QString(), QString(), QString(), tr("unreadable")};
    }
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setData(Qt::UserRole, entry.path);
        if (!entry.Readable()) item->setToolTip(entry.error);
        table_->setItem(row, column, item);
    }
}

void LevelsWindow::OpenRow(int row) {
    const QTableWidgetItem* item = table_->item(row, ColumnName);
    if (!item) return;
    const QString path = item->data(Qt::UserRole).toString();
    accept();
    emit OpenRequested(path);
}

void LevelsWindow::ChooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose folder"), folder_);
    if (!folder.isEmpty()) ShowFolder(folder, QString());
}

}  // namespace vg::ui
