// Each file is kept with the second it was last read or written, so that two games' lists join in the order of use.
#include "journey/RecentFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "journey/FileNames.h"
#include "settings/SettingsSeams.h"

namespace vg::ui {

namespace {

const QString Prefix = QStringLiteral("recent/");
const QString FilesKey = QStringLiteral("recent/files");
const QString TimesKey = QStringLiteral("recent/times");

struct Use {
    QString file;
    qint64 at;  // 0 for a file noted before files were dated
};

// Newest first, as the list shows them.
std::vector<Use> Uses(const QVariant& filesValue, const QVariant& timesValue) {
    const QStringList files = FileNamesFromValue(filesValue);
    const QStringList times = timesValue.toStringList();
    std::vector<Use> uses;
    for (qsizetype index = 0; index < files.size(); ++index) {
        if (!files[index].isEmpty())
            uses.push_back({files[index], index < times.size() ? times[index].toLongLong() : 0});
    }
    return uses;
}

std::vector<Use> UsesIn(const SettingsEntries& entries) {
    return Uses(entries.value(FilesKey), entries.value(TimesKey));
}
std::vector<Use> UsesIn(const SettingsStore& store) { return Uses(store.Value(FilesKey), store.Value(TimesKey)); }

QVariant FilesValue(const std::vector<Use>& uses) {
    QStringList files;
    for (const Use& use : uses) files << use.file;
    return FileNamesValue(files);
}

QVariant TimesValue(const std::vector<Use>& uses) {
    QStringList times;
    for (const Use& use : uses) times << QString::number(use.at);
    return times;
}

// The union, each file at its later use, newest first; of two at the same second, this game's order first.
void JoinRecent(const SettingsEntries& held, const SettingsEntries& file, SettingsEntries& merged) {
    std::vector<Use> uses = UsesIn(held);
    for (const Use& theirs : UsesIn(file)) {
        const auto mine =
            std::find_if(uses.begin(), uses.end(), [&](const Use& use) { return use.file == theirs.file; });
        if (mine == uses.end()) {
            uses.push_back(theirs);
        } else {
            mine->at = std::max(mine->at, theirs.at);
        }
    }
    std::stable_sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) { return a.at > b.at; });
    if (uses.size() > static_cast<std::size_t>(RecentFiles::Capacity)) uses.resize(RecentFiles::Capacity);
    merged.insert(FilesKey, FilesValue(uses));
    merged.insert(TimesKey, TimesValue(uses));
}

void Keep(SettingsStore& store, const std::vector<Use>& uses) {
    store.SetValue(FilesKey, FilesValue(uses));
    store.SetValue(TimesKey, TimesValue(uses));
}

}  // namespace

RecentFiles::RecentFiles(SettingsStore& store) : store_(store) { store_.Keep(Prefix, {JoinRecent, nullptr}); }

QStringList RecentFiles::Files() const {
    QStringList files = FileNamesFromValue(store_.Value(FilesKey));
    files.removeAll(QString());
    return files.mid(0, Capacity);
}

void RecentFiles::Note(const QString& path) {
    const QString absolute = AbsoluteFileName(path);
    QStringList files = Files();
    if (!files.isEmpty() && files.constFirst() == absolute) return;
    std::vector<Use> uses = UsesIn(store_);
    uses.erase(std::remove_if(uses.begin(), uses.end(), [&](const Use& use) { return use.file == absolute; }),
               uses.end());
    uses.insert(uses.begin(), Use{absolute, SettingsClock()()});
    if (uses.size() > static_cast<std::size_t>(Capacity)) uses.resize(Capacity);
    Keep(store_, uses);
}

void RecentFiles::Remove(const QString& path) {
    std::vector<Use> uses = UsesIn(store_);
    const auto gone = std::remove_if(uses.begin(), uses.end(), [&](const Use& use) { return use.file == path; });
    if (gone == uses.end()) return;
    uses.erase(gone, uses.end());
    Keep(store_, uses);
}

}  // namespace vg::ui
