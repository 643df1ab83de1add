// The records sit in the file sorted by key, each labyrinth's fields together, so every rule walks them in one pass.
#include "journey/ProgressKeeping.h"

#include <algorithm>
#include <vector>

#include "settings/SettingsSeams.h"

namespace vg::ui {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

QString FieldKey(const QString& group, QLatin1String field) { return group + field; }

// "progress/KEY/" of a record's entry; empty for a key with no field, which belongs to no record.
QStringView GroupOf(const QString& key) {
    const qsizetype slash = key.lastIndexOf(u'/');
    if (slash < ProgressPrefix.size()) return {};
    return QStringView(key).first(slash + 1);
}

std::int64_t Number(const SettingsEntries& fields, const QString& group, QLatin1String field, std::int64_t none) {
    bool isNumber = false;
    const std::int64_t value = fields.value(FieldKey(group, field)).toLongLong(&isNumber);
    return isNumber ? value : none;
}

bool Truth(const SettingsEntries& fields, const QString& group, QLatin1String field) {
    return fields.value(FieldKey(group, field)).toBool();
}

void EraseRecord(SettingsEntries& entries, const QString& group) {
    auto entry = entries.lowerBound(group);
    while (entry != entries.end() && entry.key().startsWith(group)) entry = entries.erase(entry);
}

void JoinRecord(const QString& group, const SettingsEntries& held, const SettingsEntries& file,
                SettingsEntries& merged) {
    SettingsEntries record = file;
    for (auto entry = held.cbegin(); entry != held.cend(); ++entry) record.insert(entry.key(), entry.value());
    const auto setNumber = [&](QLatin1String field, std::int64_t value) {
        if (value >= 0) record.insert(FieldKey(group, field), QString::number(value));
    };
    const auto setTruth = [&](QLatin1String field) {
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
    for (QLatin1String field : {LeftField, LeftHelpedField, LeftAtField}) {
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

using Entry = SettingsEntries::const_iterator;

bool InProgress(const SettingsEntries& entries, Entry entry) {
    return entry != entries.cend() && entry.key().startsWith(ProgressPrefix);
}

// One side's entries of one record, in key order.
struct Span {
    Entry begin;
    Entry end;

    SettingsEntries Record() const {
        SettingsEntries record;
        for (Entry entry = begin; entry != end; ++entry) record.insert(record.cend(), entry.key(), entry.value());
        return record;
    }
};

// The entries from `entry` on that belong to `group`; `entry` ends after them.
Span TakeSpan(const SettingsEntries& entries, Entry& entry, QStringView group) {
    const Entry begin = entry;
    while (InProgress(entries, entry) && GroupOf(entry.key()) == group) ++entry;
    return {begin, entry};
}

bool Same(const Span& a, const Span& b) {
    Entry left = a.begin;
    Entry right = b.begin;
    for (; left != a.end && right != b.end; ++left, ++right) {
        if (left.key() != right.key() || left.value() != right.value()) return false;
    }
    return left == a.end && right == b.end;
}

QStringView NextGroup(const SettingsEntries& entries, Entry& entry) {
    while (InProgress(entries, entry) && GroupOf(entry.key()).isEmpty()) ++entry;
    return InProgress(entries, entry) ? GroupOf(entry.key()) : QStringView();
}

// Both sides in key order at once; a record the same on both sides is left as the file has it.
void JoinProgress(const SettingsEntries& held, const SettingsEntries& file, SettingsEntries& merged) {
    Entry mine = held.lowerBound(ProgressPrefix);
    Entry theirs = file.lowerBound(ProgressPrefix);
    for (;;) {
        const QStringView heldGroup = NextGroup(held, mine);
        const QStringView fileGroup = NextGroup(file, theirs);
        if (heldGroup.isEmpty() && fileGroup.isEmpty()) return;
        const bool fileFirst = heldGroup.isEmpty() || (!fileGroup.isEmpty() && fileGroup < heldGroup);
        const QString group = (fileFirst ? fileGroup : heldGroup).toString();
        const Span heldSpan = TakeSpan(held, mine, group);
        const Span fileSpan = TakeSpan(file, theirs, group);
        if (!Same(heldSpan, fileSpan)) JoinRecord(group, heldSpan.Record(), fileSpan.Record(), merged);
    }
}

struct RecordFacts {
    QString firstKey;  // shared with the map's key: no copy of its text
    qsizetype groupSize = 0;
    std::int64_t used = -1;
    std::int64_t leftAt = -1;
    bool hasLeftGame = false;  // with its moves; a date alone is that of a game ended
    qsizetype bytes = 0;       // at most what the record takes in the file

    QStringView GroupView() const { return QStringView(firstKey).first(groupSize); }
    QString Group() const { return firstKey.left(groupSize); }
};

// Never more than the entry's line in the file ("KEY\\FIELD=VALUE"), so that dropping records worth an excess
// drops at least that much.
qsizetype LineSize(const QString& key, const QVariant& value) {
    const qsizetype valueSize = value.typeId() == QMetaType::QString ? value.toString().size() : 1;
    return key.size() - ProgressPrefix.size() + 2 + valueSize;
}

std::vector<RecordFacts> Facts(const SettingsEntries& entries) {
    std::vector<RecordFacts> facts;
    for (auto entry = entries.lowerBound(ProgressPrefix); InProgress(entries, entry); ++entry) {
        const QString& key = entry.key();
        const QStringView group = GroupOf(key);
        if (group.isEmpty()) continue;
        if (facts.empty() || group != facts.back().GroupView()) facts.push_back({key, group.size()});
        RecordFacts& record = facts.back();
        const QStringView field = QStringView(key).sliced(group.size());
        if (field == UsedField) record.used = entry.value().toLongLong();
        if (field == LeftAtField) record.leftAt = entry.value().toLongLong();
        if (field == LeftField) record.hasLeftGame = true;
        record.bytes += LineSize(key, entry.value());
    }
    return facts;
}

void DropLeftGame(SettingsEntries& entries, const QString& group) {
    for (QLatin1String field : {LeftField, LeftHelpedField, LeftAtField}) entries.remove(FieldKey(group, field));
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
    for (std::size_t index = KeptLeftGames; index < latest.size(); ++index)
        DropLeftGame(entries, latest[index]->Group());
}

void TidyProgress(SettingsEntries& entries, qsizetype excess) {
    const std::int64_t today = Today();
    std::vector<RecordFacts> facts = Facts(entries);
    std::vector<RecordFacts> kept;
    for (RecordFacts& record : facts) {
        // A record from before records were dated counts from the first day it is seen.
        if (record.used < 0) {
            record.used = today;
            entries.insert(FieldKey(record.Group(), UsedField), QString::number(today));
        }
        if (today - record.used > ForgottenAfterDays) {
            EraseRecord(entries, record.Group());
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
        EraseRecord(entries, record.Group());
        excess -= record.bytes;
    }
}

}  // namespace

std::int64_t Today() { return SettingsClock()() / SecondsPerDay; }

SettingsStore::Keeping ProgressKeeping() { return {JoinProgress, TidyProgress}; }

}  // namespace vg::ui
