// The titles and ideas are the pack's own words, shown as chapters.txt has them.
#include "journey/ChapterHeadings.h"

#include <QDir>
#include <variant>

#include "files/BoundedRead.h"
#include "journey/FileNames.h"

namespace vg::ui {

namespace {

// Set on a heading's item, whose row has no file.
constexpr int HeadingRole = Qt::UserRole + 1;

}  // namespace

std::vector<Chapter> ReadChapters(const QString& folder) {
    const FileRead read = ReadLabyrinthBytes(
        FileNameBytes(QDir(folder).filePath(QString::fromLatin1(ChaptersFileName.data(), ChaptersFileName.size()))));
    if (!read.bytes) return {};
    auto parsed = ParseChapters(*read.bytes);
    if (auto* chapters = std::get_if<std::vector<Chapter>>(&parsed)) return std::move(*chapters);
    return {};
}

void ShowChapterHeading(QTableWidget& table, int row, const Chapter& chapter) {
    const QString title = QString::fromStdString(chapter.title);
    const QString idea = QString::fromStdString(chapter.idea);
    auto* item = new QTableWidgetItem(QStringLiteral(u"%1 — %2").arg(title, idea));
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    // Shown and read, never selected or opened.
    item->setFlags(Qt::ItemIsEnabled);
    item->setData(HeadingRole, true);
    item->setToolTip(idea);
    table.setItem(row, 0, item);
    table.setSpan(row, 0, 1, table.columnCount());
}

bool IsChapterHeading(const QTableWidget& table, int row) {
    const QTableWidgetItem* item = table.item(row, 0);
    return item && item->data(HeadingRole).toBool();
}

}  // namespace vg::ui
