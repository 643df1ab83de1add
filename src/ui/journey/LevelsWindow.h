// The levels window: the labyrinths of a folder with their sizes, recorded solutions and the player's progress and
// stars.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "journey/LevelFolder.h"
#include "journey/Progress.h"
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

    // Reads the folder afresh and selects the row of `current` when it is there.
    void ShowFolder(const QString& folder, const QString& current);
    const QString& Folder() const { return folder_; }
    QTableWidget& Table() const { return *table_; }
    // "N of M solved, S of 3M stars" over the table.
    const QLabel& Summary() const { return *summaryLabel_; }

signals:
    // Enter or a double click on a row, or the Open button.
    void OpenRequested(const QString& path);

private:
    // The row's stars, for the summary over the table; none for an unreadable file.
    std::optional<Stars> AddRow(int row, const LevelEntry& entry);
    void ShowSummary(const std::vector<std::optional<Stars>>& levels);
    void OpenRow(int row);
    void ChooseFolder();

    const Progress& progress_;
    QString folder_;
    QLabel* folderLabel_;
    QLabel* summaryLabel_;
    QTableWidget* table_;
};

}  // namespace vg::ui
