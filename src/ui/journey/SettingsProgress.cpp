// Each field is written only when it changed, so that a look at a record or a move costs no write of its own.
#include "journey/SettingsProgress.h"

#include <QCoreApplication>

#include "journey/FileNames.h"
#include "journey/ProgressKeeping.h"
#include "settings/SettingsSeams.h"

namespace vg::ui {

namespace {

// Reads and writes whole LabyrinthRecords in the settings store, one entry a field under the
// labyrinth's key. The field rules are those of ProgressKeeping, which the constructor also
// registers for joining and tidying. The last labyrinth has an entry of its own outside the
// progress prefix, so those rules do not touch it.
QString Entry(const std::string& key, QLatin1String field) {
    return ProgressPrefix + QString::fromStdString(key) + u'/' + field;
}

const QString LastLabyrinthKey = QStringLiteral("journey/lastLabyrinth");

}  // namespace

SettingsProgressStore::SettingsProgressStore(SettingsStore& store) : store_(store) {
    store_.Keep(ProgressPrefix, ProgressKeeping());
}

// Unlike Progress::Of, reading dates nothing; the used day changes only when a caller writes a
// record with a new one.
LabyrinthRecord SettingsProgressStore::Read(const std::string& key) const {
    return RecordFromFields([&](QLatin1String field) { return store_.Value(Entry(key, field)); });
}

void SettingsProgressStore::Write(const std::string& key, const LabyrinthRecord& record) {
    // The stored record is read in full before the first field is set. If only best went from 12
    // to 9, a single SetValue follows.
    PutChangedFields(
        record, Read(key),
        [&](QLatin1String field, const QVariant& value) { store_.SetValue(Entry(key, field), value); },
        [&](QLatin1String field) { store_.Remove(Entry(key, field)); });
}

std::string SettingsProgressStore::LastLabyrinth() const {
    return FileNameBytes(FileNameFromValue(store_.Value(LastLabyrinthKey)));
}

void SettingsProgressStore::SetLastLabyrinth(const std::string& fileName) {
    store_.SetValue(LastLabyrinthKey, FileNameValue(FileNameText(fileName)));
}

std::int64_t SettingsProgressStore::Now() const { return SettingsClock()(); }

QString SolvedMark(const LabyrinthProgress& progress) {
    // An unhelped escape outranks a helped one when both flags are set.
    if (progress.solved) return QCoreApplication::translate("vg::ui::Progress", "solved");
    return progress.solvedWithHelp ? QCoreApplication::translate("vg::ui::Progress", "solved with help") : QString();
}

QString StarsMark(Stars stars) {
    // The order is fixed: an escape in the fewest moves but with help shows as ★★☆.
    const auto star = [](bool won) { return won ? QStringLiteral(u"★") : QStringLiteral(u"☆"); };
    return star(stars.escaped) + star(stars.shortest) + star(stars.unhelped);
}

}  // namespace vg::ui
