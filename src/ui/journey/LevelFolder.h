// A folder of labyrinth files in name order, each read with the game's own reader but never opened in the game.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Rating.h"
#include "model/Boards.h"

namespace vg::ui {

struct LevelEntry {
    QString path;
    QString error;    // why the reader refused the file, in the player's language; empty when it is a labyrinth
    std::string key;  // the content key, for the player's progress
    Dimensions dims;
    std::optional<int> solutionLength;
    std::shared_ptr<const Lattice> board;  // the walls and pieces as read, when asked for

    bool Readable() const { return error.isEmpty(); }
};

// Where an installation keeps the labyrinth pack: found from the program's own folder, so that a package or a moved
// prefix finds it too; else where the configured prefix puts it.
QString InstalledPackFolder();
// ./Labirints where the working directory has one, else the installed pack.
QString DefaultLevelFolder();

// The *.lbr files of the folder as absolute paths, in name order.
QStringList LabyrinthFiles(const QString& folder);
// Whether a level's board is kept as it is read: the levels window rates it (RatingsCache), the journey's commands
// need none.
enum class LevelReading { Plain, WithBoard };

LevelEntry ReadLevel(const QString& path);
std::vector<LevelEntry> ReadLevelFolder(const QString& folder, LevelReading reading = LevelReading::Plain);

// The nearest readable labyrinth after (`step` 1) or before (`step` -1) the file in its folder's name order.
std::optional<QString> NeighbourLabyrinth(const QString& file, int step);

// The name a level goes by in lists: the file name without its folder and extension.
QString LevelName(const QString& path);

}  // namespace vg::ui
