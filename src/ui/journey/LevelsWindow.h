// The levels window: the labyrinths of a folder with their sizes, ratings, recorded solutions and the player's
// progress and stars, under the headings of the folder's chapters.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <map>
#include <string>

#include "journey/LevelFolder.h"
#include "journey/Progress.h"
#include "journey/RatingsCache.h"
#include "journey/Stars.h"

namespace vg::ui {

class LevelsWindow : public QDialog {
    Q_OBJECT
public:
    enum Column {
        ColumnName,
        ColumnSize,
        ColumnRating,
        ColumnSolution,
        ColumnBest,
        ColumnSolved,
        ColumnStars,
        ColumnCount
    };

    LevelsWindow(QWidget* parent, const Progress& progress);

    // Reads the folder afresh and selects the row of `current` when it is there. The ratings not known yet fill in as
    // the cache learns them; a chapter of the folder's chapters.txt has a heading row before its first level.
    void ShowFolder(const QString& folder, const QString& current);
    const QString& Folder() const { return folder_; }
    QTableWidget& Table() const { return *table_; }
    const RatingsCache& Ratings() const { return *ratings_; }
    // "N of M solved, S of 3M stars" over the table.
    const QLabel& Summary() const { return *summaryLabel_; }

signals:
    // Enter or a double click on a row, or the Open button.
    void OpenRequested(const QString& path);

private:
    void AddRow(int row, const LevelEntry& entry);
    // The rating once the cache knows it, and the stars, which an old record implies from the shortest escape.
    void ShowRating(int row, const std::string& key);
    void ShowStars(int row, const std::string& key);
    void ShowSummary();
    void OpenRow(int row);
    void ChooseFolder();

    const Progress& progress_;
    QString folder_;
    QLabel* folderLabel_;
    QLabel* summaryLabel_;
    QTableWidget* table_;
    RatingsCache* ratings_;
    std::multimap<std::string, int> rowsByKey_;  // the rows of readable labyrinths, by content key
    std::map<int, Stars> starsByRow_;            // the readable rows' stars, for the summary
};

}  // namespace vg::ui
