// Where the labyrinths are: the pack beside the program or installed, the folder at start, the levels of a folder.
#include "journey/LevelFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "files/BoundedRead.h"
#include "files/LabyrinthKey.h"
#include "files/LabyrinthText.h"
#include "journey/FileNames.h"
#include "journey/LevelOrder.h"
#include "language/MessageText.h"

namespace vg::ui {

// Finds the folder of labyrinths and reads its files into LevelEntry records. LabyrinthFiles sets
// the order the rest relies on: ReadLevelFolder returns entries in it, and NeighbourLabyrinth
// finds a file's place in it by binary search. A file that cannot be read or parsed stays in the
// results as an entry with an error text. Nothing is cached, so each call sees the disk as it is
// then. The configured pack folder is returned without a test that it exists.
QString InstalledPackFolder() {
    const QString besideProgram =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VG_PACK_FROM_PROGRAM)));
    return QFileInfo(besideProgram).isDir() ? besideProgram : QStringLiteral(VG_PACK_FOLDER);
}

QString DefaultLevelFolder() {
    const QDir current = QDir::current();
    const QString local = QStringLiteral("Labirints");
    // Looked up at each call, so the answer follows the working directory; a plain file of this
    // name does not count.
    if (QFileInfo(current, local).isDir()) return current.absoluteFilePath(local);
    return InstalledPackFolder();
}

// Listed from the file system's own bytes, so that a name that is not UTF-8 is listed and opened too.
QStringList LabyrinthFiles(const QString& folder) {
    namespace fs = std::filesystem;
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    std::error_code error;
    QStringList files;
    // The error code stands in for exceptions: a folder that cannot be opened gives an empty list,
    // and a failure midway ends the walk with the names found so far.
    for (fs::directory_iterator entry(FileNameBytes(absolute), error), end; !error && entry != end;
         entry.increment(error)) {
        const QString name = FileNameText(entry->path().filename().string());
        // Hidden files stay out, as a save's temporaries do.
        if (name.startsWith('.') || !name.endsWith(QStringLiteral(".lbr"), Qt::CaseInsensitive)) continue;
        // Kept apart from the loop's own error, so that one entry whose status cannot be read is
        // left out without ending the listing.
        std::error_code unreadable;
        if (entry->is_regular_file(unreadable)) files << QDir(absolute).filePath(name);
    }
    // Plain string order, case included: "B.lbr" comes before "a.lbr", and "10.lbr" before
    // "2.lbr". The binary search in NeighbourLabyrinth needs this same order.
    files.sort();
    return files;
}

namespace {

LevelEntry ReadLevelIn(const QString& path, LevelReading reading) {
    // An empty error means readable, so each way out on a failure has to set it first.
    LevelEntry entry{path, {}, {}, {}, {}, {}};
    const std::string fileName = FileNameBytes(path);
    const FileRead read = ReadLabyrinthBytes(fileName);
    if (!read.bytes) {
        entry.error = MessageText(CannotOpenMessage(fileName, read.why));
        return entry;
    }
    const auto parsed = ParseLabyrinth(*read.bytes);
    if (const auto* error = std::get_if<ReadError>(&parsed)) {
        entry.error = MessageText(error->message);
        return entry;
    }
    const LabyrinthFile& file = std::get<LabyrinthFile>(parsed);
    entry.key = LabyrinthKey(file.board, file.dims);
    entry.dims = file.dims;
    if (file.solution) entry.solutionLength = file.solution->length;
    // The parsed file ends with this call, so the board is copied into shared ownership; with a
    // plain reading the pointer stays null.
    if (reading == LevelReading::WithBoard) entry.board = std::make_shared<const Lattice>(file.board);
    return entry;
}

}  // namespace

LevelEntry ReadLevel(const QString& path) { return ReadLevelIn(path, LevelReading::Plain); }

// One entry for each listed file, unreadable ones included. Journey::FirstUnsolved relies on
// positions here, as it takes the index of its choice back into this list.
std::vector<LevelEntry> ReadLevelFolder(const QString& folder, LevelReading reading) {
    std::vector<LevelEntry> entries;
    for (const QString& path : LabyrinthFiles(folder)) entries.push_back(ReadLevelIn(path, reading));
    return entries;
}

std::optional<QString> NeighbourLabyrinth(const QString& file, int step) {
    const QFileInfo info(file);
    const QStringList files = LabyrinthFiles(info.absolutePath());
    // The current file may have been renamed or removed meanwhile; its name still has its place in the order.
    const qsizetype place = std::lower_bound(files.begin(), files.end(), info.absoluteFilePath()) - files.begin();
    // Tells a file found at its place from one that is gone: with a.lbr and c.lbr left and b.lbr
    // current, the place is 1, but c.lbr stands there.
    const bool listed = place < files.size() && files[place] == info.absoluteFilePath();
    // Files are read only as the search asks about them. A step of 0 counts as backwards, like a
    // negative one.
    const auto neighbour =
        NeighbourIn(static_cast<std::size_t>(files.size()), {static_cast<std::size_t>(place), listed},
                    step > 0 ? Step::Next : Step::Previous,
                    [&](std::size_t index) { return ReadLevel(files[static_cast<qsizetype>(index)]).Readable(); });
    if (!neighbour) return std::nullopt;
    return files[static_cast<qsizetype>(*neighbour)];
}

// Only the last extension goes, so "cave.v2.lbr" is listed as "cave.v2". The result is for
// display; paths are kept separately for opening.
QString LevelName(const QString& path) { return FileNameShown(QFileInfo(path).completeBaseName()); }

}  // namespace vg::ui
