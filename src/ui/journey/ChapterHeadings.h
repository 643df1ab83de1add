// The chapters of a folder as the levels window shows them: a heading row with the chapter's title and its idea
// before its first level.
#pragma once

#include <QString>
#include <QTableWidget>
#include <vector>

#include "files/Chapters.h"

namespace vg::ui {

// The chapters of the folder's chapters.txt; none when it has none, or one that does not read (vantor-cli check
// says why).
std::vector<Chapter> ReadChapters(const QString& folder);

// A heading across the table's columns at `row`, which nothing opens.
void ShowChapterHeading(QTableWidget& table, int row, const Chapter& chapter);
// Whether `row` holds a heading.
bool IsChapterHeading(const QTableWidget& table, int row);

}  // namespace vg::ui
