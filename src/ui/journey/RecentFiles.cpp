#include "journey/RecentFiles.h"

#include <QFileInfo>

#include "journey/FileNames.h"

namespace vg::ui {

namespace {
const QString FilesKey = QStringLiteral("recent/files");
}  // namespace

QStringList RecentFiles::Files() const {
    QStringList files = FileNamesFromValue(store_.Value(FilesKey));
    files.removeAll(QString());
    return files.mid(0, Capacity);
}

void RecentFiles::Note(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = Files();
    if (!files.isEmpty() && files.constFirst() == absolute) return;
    files.removeAll(absolute);
    files.prepend(absolute);
    Keep(files.mid(0, Capacity));
}

void RecentFiles::Remove(const QString& path) {
    QStringList files = Files();
    if (files.removeAll(path) > 0) Keep(files);
}

void RecentFiles::Keep(const QStringList& files) { store_.SetValue(FilesKey, FileNamesValue(files)); }

}  // namespace vg::ui
