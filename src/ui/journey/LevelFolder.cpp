#include "journey/LevelFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <variant>

#include "files/BoundedRead.h"
#include "files/LabyrinthKey.h"
#include "files/LabyrinthText.h"
#include "language/CoreTexts.h"

namespace vg::ui {

QString InstalledPackFolder() {
    const QString besideProgram =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VG_PACK_FROM_PROGRAM)));
    return QFileInfo(besideProgram).isDir() ? besideProgram : QStringLiteral(VG_PACK_FOLDER);
}

QString DefaultLevelFolder() {
    const QDir current = QDir::current();
    const QString local = QStringLiteral("Labirints");
    if (QFileInfo(current, local).isDir()) return current.absoluteFilePath(local);
    return InstalledPackFolder();
}

QStringList LabyrinthFiles(const QString& folder) {
    const QDir dir(folder);
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.lbr")}, QDir::Files, QDir::Name)) {
        files << dir.absoluteFilePath(name);
    }
    return files;
}

LevelEntry ReadLevel(const QString& path) {
    LevelEntry entry{path, {}, {}, {}, {}};
    const std::string fileName = QFile::encodeName(path).toStdString();
    const FileRead read = ReadLabyrinthBytes(fileName);
    if (!read.bytes) {
        entry.error = CoreText(CannotOpenMessage(fileName, read.why));
        return entry;
    }
    const auto parsed = ParseLabyrinth(*read.bytes);
    if (const auto* error = std::get_if<ReadError>(&parsed)) {
        entry.error = CoreText(error->message);
        return entry;
    }
    const LabyrinthFile& file = std::get<LabyrinthFile>(parsed);
    entry.key = LabyrinthKey(file.board, file.dims);
    entry.dims = file.dims;
    if (file.solution) entry.solutionLength = file.solution->length;
    return entry;
}

std::vector<LevelEntry> ReadLevelFolder(const QString& folder) {
    std::vector<LevelEntry> entries;
    for (const QString& path : LabyrinthFiles(folder)) entries.push_back(ReadLevel(path));
    return entries;
}

std::optional<QString> NeighbourLabyrinth(const QString& file, int step) {
    const QFileInfo info(file);
    const QStringList files = LabyrinthFiles(info.absolutePath());
    // The current file may have been renamed or removed meanwhile; its name still has its place in the order.
    qsizetype index = std::lower_bound(files.begin(), files.end(), info.absoluteFilePath()) - files.begin();
    const bool listed = index < files.size() && files[index] == info.absoluteFilePath();
    if (step < 0 || listed) index += step;
    for (; index >= 0 && index < files.size(); index += step) {
        if (ReadLevel(files[index]).Readable()) return files[index];
    }
    return std::nullopt;
}

QString LevelName(const QString& path) { return QFileInfo(path).completeBaseName(); }

}  // namespace vg::ui
