// Rows are read with the game's file reader; opening one goes through the game as File > Open does.
#include "journey/LevelsWindow.h"

#include "journey/FileNames.h"
#include "journey/SettingsProgress.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/FocusRing.h"
#include "journey/ChapterHeadings.h"
#include "language/MessageText.h"

namespace vg::ui {

namespace {

// Shows a folder's labyrinths as a table with their ratings and the player's progress, and asks
// for one to be opened. ShowFolder rebuilds everything: it reads the entries, adds their rows, and
// then hands the readable boards to the ratings cache. Ratings come back by content key through
// the Rated signal, and rowsByKey_ leads from the key to the rows to fill. starsByRow_ holds what
// the summary adds up. Both maps refer to row numbers, so they hold only for the table as last
// built and are emptied with it.
const QString NoValue = QStringLiteral(u"—");
// A rating still being worked out.
const QString Pending = QStringLiteral(u"…");

// Only a missing value becomes the dash; a zero is shown as a number.
QString Count(std::optional<int> value) { return value ? QLocale().toString(*value) : NoValue; }

QPushButton* Button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Enter belongs to the table, which opens the current row.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

LevelsWindow::LevelsWindow(QWidget* parent, const Progress& progress)
    : QDialog(parent),
      progress_(progress),
      folderLabel_(new QLabel(this)),
      summaryLabel_(new QLabel(this)),
      table_(new QTableWidget(this)),
      ratings_(new RatingsCache(this)) {
    setWindowTitle(tr("Levels"));
    table_->setColumnCount(ColumnCount);
    table_->setHorizontalHeaderLabels(
        {tr("Labyrinth"), tr("Size"), tr("Rating"), tr("Solution"), tr("Your best"), tr("Solved"), tr("Stars")});
    table_->setAccessibleName(tr("Labyrinths"));
    // The folder is the label's text, which readers hear as its name.
    folderLabel_->setAccessibleDescription(tr("Folder"));
    // Tab leaves the table for the buttons; the arrows walk the rows.
    table_->setTabKeyNavigation(false);
    summaryLabel_->setAccessibleDescription(tr("Progress in the folder"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    // A double click activates the row as well.
    connect(table_, &QTableWidget::activated, this, [this](const QModelIndex& index) { OpenRow(index.row()); });
    connect(ratings_, &RatingsCache::Rated, this, [this](const QString& key) {
        const std::string rated = key.toStdString();
        // Copies of one labyrinth under several names share a key, so several rows may need the
        // rating. A key that is not in the folder now shown gives an empty range, and no row is
        // touched.
        const auto rows = rowsByKey_.equal_range(rated);
        for (auto row = rows.first; row != rows.second; ++row) ShowRating(row->second, rated);
        // A rating can bring the shortest length the stars depend on, so the totals are taken
        // again.
        ShowSummary();
    });

    QPushButton* open = Button(tr("&Open"), this);
    QPushButton* choose = Button(tr("C&hoose folder..."), this);
    QPushButton* close = Button(tr("Close"), this);
    // With no current row this passes -1, for which OpenRow finds no item and does nothing.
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
    layout->addWidget(summaryLabel_);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(520, 480);
    FocusRing::Follow(*this);
}

void LevelsWindow::ShowFolder(const QString& folder, const QString& current) {
    // Kept as the place where ChooseFolder starts its dialog.
    folder_ = folder;
    folderLabel_->setText(FileNameShown(folder));
    const std::vector<LevelEntry> entries = ReadLevelFolder(folder, LevelReading::WithBoard);
    const std::vector<Chapter> chapters = ReadChapters(folder);
    table_->clearContents();
    // Clearing the contents removes items but leaves spans, so these are reset apart.
    table_->clearSpans();
    // Row numbers from the previous folder would send ratings to the wrong rows and count its
    // stars in the new summary.
    rowsByKey_.clear();
    starsByRow_.clear();
    table_->setRowCount(0);
    std::vector<RatingJob> jobs;
    int currentRow = -1;
    int firstLevelRow = -1;
    for (const LevelEntry& entry : entries) {
        // A heading takes a row of its own, so a row number is not an index into the entries: when
        // the first file begins a chapter, its heading is row 0 and the level row 1. That is why
        // the level's row is taken only after this step.
        if (const Chapter* begun = ChapterBegunBy(chapters, FileNameBytes(entry.path))) {
            table_->insertRow(table_->rowCount());
            ShowChapterHeading(*table_, table_->rowCount() - 1, *begun);
        }
        const int row = table_->rowCount();
        table_->insertRow(row);
        AddRow(row, entry);
        if (firstLevelRow < 0) firstLevelRow = row;
        // Paths are compared as text, so the current file has to be spelled as LabyrinthFiles
        // spells it. An empty one matches no row.
        if (entry.path == current) currentRow = row;
        // An unreadable entry has neither key nor board, so there is nothing to rate.
        if (entry.Readable()) jobs.push_back({entry.key, entry.board, entry.dims});
    }
    ShowSummary();
    // Asked once all rows are in place and mapped, so that an answer finds every row of its key.
    ratings_->Ask(jobs);
    table_->resizeColumnsToContents();
    // Falls back to the first level, not to row 0, which may be a heading. A folder without levels
    // gets no current cell.
    if (firstLevelRow >= 0) table_->setCurrentCell(currentRow >= 0 ? currentRow : firstLevelRow, ColumnName);
    table_->setFocus();
}

void LevelsWindow::ShowRating(int row, const std::string& key) {
    const std::optional<LevelRating> rating = ratings_->RatingOf(key);
    // Three states: a key the cache does not know yet is pending, a known one without a rating
    // shows the dash, and a rated one shows its text.
    const QString text = !ratings_->Knows(key) ? Pending
                         : rating              ? MessageText(RatingMessage(rating->rating))
                                               : NoValue;
    table_->item(row, ColumnRating)->setText(text);
    ShowStars(row, key);
}

void LevelsWindow::ShowStars(int row, const std::string& key) {
    const std::optional<LevelRating> rating = ratings_->RatingOf(key);
    // The shortest length is passed on once the rating has it. Until then the stars are worked out
    // without it, and ShowRating comes back here when the rating arrives.
    const Stars stars = progress_.Of(key, rating ? std::optional(rating->shortest) : std::nullopt).stars;
    // Assigned by row, not added, so a row shown again after its rating still counts once in the
    // summary.
    starsByRow_[row] = stars;
    QTableWidgetItem* item = table_->item(row, ColumnStars);
    item->setText(StarsMark(stars));
    // Read out as a count, not as the pictures of stars.
    item->setData(Qt::AccessibleTextRole, tr("%n of 3 stars", nullptr, stars.Count()));
}

void LevelsWindow::ShowSummary() {
    int solved = 0;
    int stars = 0;
    for (const auto& [row, level] : starsByRow_) {
        solved += level.escaped ? 1 : 0;
        stars += level.Count();
    }
    // Only readable rows reach starsByRow_, as AddRow calls ShowRating for no others. Headings and
    // unreadable files therefore stay out of the totals: 10 readable levels make 30 stars to win,
    // whatever else the table holds.
    const int readable = static_cast<int>(starsByRow_.size());
    summaryLabel_->setText(tr("%1 of %2 solved, %3 of %4 stars")
                               .arg(QLocale().toString(solved), QLocale().toString(readable), QLocale().toString(stars),
                                    QLocale().toString(3 * readable)));
}

void LevelsWindow::AddRow(int row, const LevelEntry& entry) {
    QStringList texts;
    if (entry.Readable()) {
        const LabyrinthProgress progress = progress_.Of(entry.key);
        // The texts follow the order of the column headers, and both lists must have one for each
        // column, as the loop below indexes them up to ColumnCount. The last is left empty for
        // ShowStars to fill.
        texts = {LevelName(entry.path),
                 QStringLiteral("%1x%2").arg(entry.dims.rowCount - 2).arg(entry.dims.colCount - 2),
                 Pending,
                 Count(entry.solutionLength),
                 Count(progress.bestEscape),
                 SolvedMark(progress),
                 QString()};
    } else {
        texts = {
            LevelName(entry.path), QStringLiteral("?"), QString(), QString(), QString(), tr("unreadable"), QString()};
    }
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        // The row carries its own path, so OpenRow needs no list of entries beside the table.
        item->setData(Qt::UserRole, entry.path);
        if (!entry.Readable()) item->setToolTip(entry.error);
        table_->setItem(row, column, item);
    }
    // Has to follow the loop above: ShowRating and ShowStars write into the row's items, which do
    // not exist before it.
    if (entry.Readable()) {
        rowsByKey_.emplace(entry.key, row);
        ShowRating(row, entry.key);
    }
}

void LevelsWindow::OpenRow(int row) {
    const QTableWidgetItem* item = table_->item(row, ColumnName);
    // There is no item when the row is -1 or out of range. An unreadable level does pass, and its
    // path is requested like any other.
    if (!item || IsChapterHeading(*table_, row)) return;
    const QString path = item->data(Qt::UserRole).toString();
    // The path is copied out before the window closes. Closing emits finished, so what listens to
    // that, such as Journey's return to its welcome, runs before the request to open.
    accept();
    emit OpenRequested(path);
}

void LevelsWindow::ChooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose folder"), folder_);
    // A cancelled dialog returns an empty string and leaves the present folder in place. A new
    // folder is shown with no current file, so its first level is selected.
    if (!folder.isEmpty()) ShowFolder(folder, QString());
}

}  // namespace vg::ui
