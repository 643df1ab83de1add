// The records sit in the file sorted by key, each labyrinth's fields together, so every rule walks them in one pass.
#include "journey/ProgressKeeping.h"

#include <algorithm>
#include <vector>

#include "settings/SettingsSeams.h"

namespace vg::ui {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

QString FieldKey(const QString& group, const char* field) { return group + QLatin1String(field); }

// "progress/KEY/" of a record's entry.
QString GroupOf(const QString& key) { return key.left(key.lastIndexOf(u'/') + 1); }

std::int64_t Number(const SettingsEntries& fields, const QString& group, const char* field, std::int64_t none) {
    bool isNumber = false;
    const std::int64_t value = fields.value(FieldKey(group, field)).toLongLong(&isNumber);
    return isNumber ? value : none;
}

bool Truth(const SettingsEntries& fields, const QString& group, const char* field) {
    return fields.value(FieldKey(group, field)).toBool();
}

// One labyrinth's entries of one side; empty when that side has none.
SettingsEntries RecordOf(const SettingsEntries& entries, const QString& group) {
    SettingsEntries record;
    for (auto entry = entries.lowerBound(group); entry != entries.cend() && entry.key().startsWith(group); ++entry) {
        record.insert(entry.key(), entry.value());
    }
    return record;
}

void EraseRecord(SettingsEntries& entries, const QString& group) {
    auto entry = entries.lowerBound(group);
    while (entry != entries.end() && entry.key().startsWith(group)) entry = entries.erase(entry);
}

void JoinRecord(const QString& group, const SettingsEntries& held, const SettingsEntries& file,
                SettingsEntries& merged) {
    SettingsEntries record = file;
    for (auto entry = held.cbegin(); entry != held.cend(); ++entry) record.insert(entry.key(), entry.value());
    const auto setNumber = [&](const char* field, std::int64_t value) {
        if (value >= 0) record.insert(FieldKey(group, field), QString::number(value));
    };
    const auto setTruth = [&](const char* field) {
        if (Truth(held, group, field) || Truth(file, group, field)) record.insert(FieldKey(group, field), true);
    };
    const std::int64_t heldBest = Number(held, group, BestField, -1);
    const std::int64_t fileBest = Number(file, group, BestField, -1);
    const bool bothBest = heldBest > 0 && fileBest > 0;
    setNumber(BestField, bothBest ? std::min(heldBest, fileBest) : std::max(heldBest, fileBest));
    setTruth(SolvedField);
    setTruth(SolvedWithHelpField);
    setNumber(HintsField, std::max(Number(held, group, HintsField, -1), Number(file, group, HintsField, -1)));
    setNumber(UsedField, std::max(Number(held, group, UsedField, -1), Number(file, group, UsedField, -1)));
    // The game left later, or ended later, wins whole: its moves and whether help had been given.
    const SettingsEntries& later =
        Number(held, group, LeftAtField, -1) >= Number(file, group, LeftAtField, -1) ? held : file;
    for (const char* field : {LeftField, LeftHelpedField, LeftAtField}) {
        const QString key = FieldKey(group, field);
        if (later.contains(key)) {
            record.insert(key, later.value(key));
        } else {
            record.remove(key);
        }
    }
    EraseRecord(merged, group);
    for (auto entry = record.cbegin(); entry != record.cend(); ++entry) merged.insert(entry.key(), entry.value());
}

QStringList Groups(const SettingsEntries& entries) {
    QStringList groups;
    for (auto entry = entries.lowerBound(ProgressPrefix); entry != entries.cend(); ++entry) {
        if (!entry.key().startsWith(ProgressPrefix)) break;
        const QString group = GroupOf(entry.key());
        if (groups.isEmpty() || groups.constLast() != group) groups << group;
    }
    return groups;
}

void JoinProgress(const SettingsEntries& held, const SettingsEntries& file, SettingsEntries& merged) {
    QStringList groups = Groups(held) + Groups(file);
    groups.removeDuplicates();
    for (const QString& group : groups) JoinRecord(group, RecordOf(held, group), RecordOf(file, group), merged);
}

struct RecordFacts {
    QString group;
    std::int64_t used = -1;
    std::int64_t leftAt = -1;
    bool hasLeftGame = false;  // with its moves; a date alone is that of a game ended
    qsizetype bytes = 0;       // about what the record takes in the file
};

std::vector<RecordFacts> Facts(const SettingsEntries& entries) {
    std::vector<RecordFacts> facts;
    for (auto entry = entries.lowerBound(ProgressPrefix); entry != entries.cend(); ++entry) {
        const QString& key = entry.key();
        if (!key.startsWith(ProgressPrefix)) break;
        const qsizetype slash = key.lastIndexOf(u'/');
        if (facts.empty() || QStringView(key).first(slash + 1) != facts.back().group) {
            facts.push_back({key.left(slash + 1)});
        }
        RecordFacts& record = facts.back();
        const QStringView field = QStringView(key).sliced(slash + 1);
        if (field == QLatin1String(UsedField)) record.used = entry.value().toLongLong();
        if (field == QLatin1String(LeftAtField)) record.leftAt = entry.value().toLongLong();
        if (field == QLatin1String(LeftField)) record.hasLeftGame = true;
        record.bytes += key.size() + entry.value().toString().size() + 2;
    }
    return facts;
}

void DropLeftGame(SettingsEntries& entries, const QString& group) {
    for (const char* field : {LeftField, LeftHelpedField, LeftAtField}) entries.remove(FieldKey(group, field));
}

// Newest first; a game left before games were dated counts as the oldest.
template <typename Which>
void KeepLatest(SettingsEntries& entries, const std::vector<RecordFacts>& records, Which which) {
    std::vector<const RecordFacts*> latest;
    for (const RecordFacts& record : records) {
        if (which(record)) latest.push_back(&record);
    }
    std::stable_sort(latest.begin(), latest.end(),
                     [](const RecordFacts* a, const RecordFacts* b) { return a->leftAt > b->leftAt; });
    for (std::size_t index = KeptLeftGames; index < latest.size(); ++index) DropLeftGame(entries, latest[index]->group);
}

void TidyProgress(SettingsEntries& entries, qsizetype excess) {
    const std::int64_t today = Today();
    std::vector<RecordFacts> facts = Facts(entries);
    std::vector<RecordFacts> kept;
    for (RecordFacts& record : facts) {
        // A record from before records were dated counts from the first day it is seen.
        if (record.used < 0) {
            record.used = today;
            entries.insert(FieldKey(record.group, UsedField), QString::number(today));
        }
        if (today - record.used > ForgottenAfterDays) {
            EraseRecord(entries, record.group);
        } else {
            kept.push_back(std::move(record));
        }
    }
    // The games left, and the dates of games ended, each for the KeptLeftGames latest labyrinths.
    KeepLatest(entries, kept, [](const RecordFacts& record) { return record.hasLeftGame; });
    KeepLatest(entries, kept, [](const RecordFacts& record) { return !record.hasLeftGame && record.leftAt >= 0; });
    if (excess <= 0) return;
    std::stable_sort(kept.begin(), kept.end(), [](const RecordFacts& a, const RecordFacts& b) {
        return a.used != b.used ? a.used < b.used : a.leftAt < b.leftAt;
    });
    for (const RecordFacts& record : kept) {
        if (excess <= 0) break;
        EraseRecord(entries, record.group);
        excess -= record.bytes;
    }
}

}  // namespace

std::int64_t Today() { return SettingsClock()() / SecondsPerDay; }

SettingsStore::Keeping ProgressKeeping() { return {JoinProgress, TidyProgress}; }

}  // namespace vg::ui
