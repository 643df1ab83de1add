// Each file is kept with the second it was last read or written, so that two games' lists join in the order of use
// (the journey's RecentUses); the settings file keeps the names and the seconds as two lists.
#include "journey/RecentFiles.h"

#include <QFileInfo>
#include <vector>

#include "journey/FileNames.h"
#include "journey/RecentUses.h"
#include "settings/SettingsSeams.h"

namespace vg::ui {

namespace {

// Keeps the recent list as FileUse pairs in memory and as two parallel lists in the settings. Note
// and Remove read both lists from the store, change the pairs through the RecentUses functions and
// write both back. JoinRecent takes the same route for two sides' entries when the store joins
// them. The lists match by index, so they have to be written together and in one order.
const QString Prefix = QStringLiteral("recent/");
const QString FilesKey = QStringLiteral("recent/files");
const QString TimesKey = QStringLiteral("recent/times");

// Newest first, as the list shows them.
std::vector<FileUse> Uses(const QVariant& filesValue, const QVariant& timesValue) {
    const QStringList files = FileNamesFromValue(filesValue);
    const QStringList times = timesValue.toStringList();
    std::vector<FileUse> uses;
    for (qsizetype index = 0; index < files.size(); ++index) {
        // An empty name is skipped along with its time, so later pairs still match; a file without
        // a time gets 0, the oldest. Files a, empty, c with times 30, 20 give a at 30 and c at 0.
        if (!files[index].isEmpty())
            uses.push_back({FileNameBytes(files[index]), index < times.size() ? times[index].toLongLong() : 0});
    }
    return uses;
}

std::vector<FileUse> UsesIn(const SettingsEntries& entries) {
    return Uses(entries.value(FilesKey), entries.value(TimesKey));
}
std::vector<FileUse> UsesIn(const SettingsStore& store) { return Uses(store.Value(FilesKey), store.Value(TimesKey)); }

QVariant FilesValue(const std::vector<FileUse>& uses) {
    QStringList files;
    for (const FileUse& use : uses) files << FileNameText(use.file);
    return FileNamesValue(files);
}

QVariant TimesValue(const std::vector<FileUse>& uses) {
    QStringList times;
    for (const FileUse& use : uses) times << QString::number(use.at);
    return times;
}

void JoinRecent(const SettingsEntries& held, const SettingsEntries& file, SettingsEntries& merged) {
    const std::vector<FileUse> uses = JoinUses(UsesIn(held), UsesIn(file));
    // Both lists are replaced from the same joined uses, so names from one side cannot end up
    // beside times from the other.
    merged.insert(FilesKey, FilesValue(uses));
    merged.insert(TimesKey, TimesValue(uses));
}

void Keep(SettingsStore& store, const std::vector<FileUse>& uses) {
    store.SetValue(FilesKey, FilesValue(uses));
    store.SetValue(TimesKey, TimesValue(uses));
}

}  // namespace

// The list has a join rule but no tidy step, hence the null.
RecentFiles::RecentFiles(SettingsStore& store) : store_(store) { store_.Keep(Prefix, {JoinRecent, nullptr}); }

QStringList RecentFiles::Files() const {
    QStringList files = FileNamesFromValue(store_.Value(FilesKey));
    // Empty names go before the cut, so they take up none of the places.
    files.removeAll(QString());
    return files.mid(0, Capacity);
}

void RecentFiles::Note(const QString& path) {
    const QString absolute = AbsoluteFileName(path);
    const QStringList files = Files();
    // A file already in front costs no write, and its time stays that of the earlier use.
    if (!files.isEmpty() && files.constFirst() == absolute) return;
    Keep(store_, WithUse(UsesIn(store_), FileNameBytes(absolute), SettingsClock()()));
}

void RecentFiles::Remove(const QString& path) {
    const std::vector<FileUse> uses = UsesIn(store_);
    // The path is compared as given, not made absolute as in Note, so callers pass it as Files
    // lists it.
    const std::vector<FileUse> kept = WithoutFile(uses, FileNameBytes(path));
    if (kept.size() != uses.size()) Keep(store_, kept);
}

}  // namespace vg::ui
