// The records sit in the file sorted by key, each labyrinth's fields together, so every rule walks them in one pass.
#include "journey/ProgressKeeping.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "settings/SettingsSeams.h"

namespace vg::ui {

namespace {

// Joins two sets of progress entries and tidies one, by turning a labyrinth's fields into a
// LabyrinthRecord and back. ProgressKeeping hands JoinProgress and TidyProgress to the settings
// store. JoinProgress steps through both sorted sides record by record and gives those that differ
// to JoinRecord; TidyProgress gathers facts on the records, has PlanTidy choose among them and
// carries out its plan. RecordFromFields and PutChangedFields hold the field rules, which
// SettingsProgressStore shares.
QString FieldKey(const QString& group, QLatin1String field) { return group + field; }

// "progress/KEY/" of a record's entry; empty for a key with no field, which belongs to no record.
QStringView GroupOf(const QString& key) {
    // The last slash parts the field from the rest: progress/ab12/best gives progress/ab12/. In
    // progress/best the last slash is the prefix's own, at 8, below the prefix's size of 9, so
    // there is no group.
    const qsizetype slash = key.lastIndexOf(u'/');
    if (slash < ProgressPrefix.size()) return {};
    return QStringView(key).first(slash + 1);
}

// None for a missing value or text that is no number, so that an absent field stays distinct from
// a stored 0.
std::optional<std::int64_t> Number(const QVariant& value) {
    bool isNumber = false;
    const std::int64_t number = value.toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

LabyrinthRecord RecordIn(const SettingsEntries& fields, const QString& group) {
    return RecordFromFields([&](QLatin1String field) { return fields.value(FieldKey(group, field)); });
}

void EraseRecord(SettingsEntries& entries, const QString& group) {
    // The group ends in a slash, so progress/ab/ does not also match the entries of progress/abc/.
    auto entry = entries.lowerBound(group);
    while (entry != entries.end() && entry.key().startsWith(group)) entry = entries.erase(entry);
}

// Fields the game does not know (a later version's) are kept as either side has them.
void JoinRecord(const QString& group, const SettingsEntries& held, const SettingsEntries& file,
                SettingsEntries& merged) {
    SettingsEntries record = file;
    // The held side is laid over the file's, so it wins where both have a field the game does not
    // know.
    for (auto entry = held.cbegin(); entry != held.cend(); ++entry) record.insert(entry.key(), entry.value());
    // Compared with the overlay, not with either side: if the overlay has best 12 and the joined
    // record 9, best is put again, while fields that already agree stay as they are.
    PutChangedFields(
        JoinRecords(RecordIn(held, group), RecordIn(file, group)), RecordIn(record, group),
        [&](QLatin1String field, const QVariant& value) { record.insert(FieldKey(group, field), value); },
        [&](QLatin1String field) { record.remove(FieldKey(group, field)); });
    // Inserting only adds or replaces, so without this a field dropped by the join would stay in
    // `merged`.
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
    // When this side has no such record the span is empty and the iterator stays where it is for a
    // later round.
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
    // Both must run out together, or a side with one more field at its end would pass for the
    // same.
    return left == a.end && right == b.end;
}

// Entries without a field are passed over and take no part in the join. An empty view tells that
// the side is used up.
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
        // An empty view sorts before a key, so a used-up side has to be ruled out before
        // comparing, or the loop would pick it for ever. With held records A and C and file
        // records B and C, the rounds take A, then B, then C from both sides at once.
        const bool fileFirst = heldGroup.isEmpty() || (!fileGroup.isEmpty() && fileGroup < heldGroup);
        const QString group = (fileFirst ? fileGroup : heldGroup).toString();
        const Span heldSpan = TakeSpan(held, mine, group);
        const Span fileSpan = TakeSpan(file, theirs, group);
        if (!Same(heldSpan, fileSpan)) JoinRecord(group, heldSpan.Record(), fileSpan.Record(), merged);
    }
}

// A record's facts for the rules, with where it sits in the file.
struct FileRecord {
    // Holding the text here keeps Group working after TidyProgress has erased the entry it came
    // from.
    QString firstKey;  // shared with the map's key: no copy of its text
    qsizetype groupSize = 0;
    RecordFacts facts;

    QStringView GroupView() const { return QStringView(firstKey).first(groupSize); }
    QString Group() const { return firstKey.left(groupSize); }
};

// Never more than the entry's line in the file ("KEY\\FIELD=VALUE"), so that dropping records worth an excess
// drops at least that much.
qsizetype LineSize(const QString& key, const QVariant& value) {
    // A value that is not a string counts as one character. For progress/ab12/best with the number
    // 7 the size is 18 - 9 + 2 + 1 = 12.
    const qsizetype valueSize = value.typeId() == QMetaType::QString ? value.toString().size() : 1;
    return key.size() - ProgressPrefix.size() + 2 + valueSize;
}

std::vector<FileRecord> Records(const SettingsEntries& entries) {
    std::vector<FileRecord> records;
    for (auto entry = entries.lowerBound(ProgressPrefix); InProgress(entries, entry); ++entry) {
        const QString& key = entry.key();
        const QStringView group = GroupOf(key);
        if (group.isEmpty()) continue;
        // Looking at the last record alone is enough because key order keeps a record's entries
        // together.
        if (records.empty() || group != records.back().GroupView()) records.push_back({key, group.size(), {}});
        RecordFacts& facts = records.back().facts;
        const QStringView field = QStringView(key).sliced(group.size());
        if (field == UsedField) facts.used = entry.value().toLongLong();
        if (field == LeftAtField) facts.leftAt = entry.value().toLongLong();
        // The moves decide this, not the date, which stays behind when a game has ended.
        if (field == LeftField) facts.hasLeftGame = true;
        facts.bytes += static_cast<std::size_t>(LineSize(key, entry.value()));
    }
    return records;
}

void DropLeftGame(SettingsEntries& entries, const QString& group) {
    for (QLatin1String field : {LeftField, LeftHelpedField, LeftAtField}) entries.remove(FieldKey(group, field));
}

void TidyProgress(SettingsEntries& entries, qsizetype excess) {
    const std::int64_t today = DayOf(SettingsClock()());
    const std::vector<FileRecord> records = Records(entries);
    std::vector<RecordFacts> facts;
    facts.reserve(records.size());
    // Facts and records share their indexes, and the plan names records by them, so neither list
    // may be reordered or filtered alone.
    for (const FileRecord& record : records) facts.push_back(record.facts);
    const TidyPlan plan = PlanTidy(facts, today, excess);
    // Dating comes before the removals: after them, it could put a lone used field back for a
    // record just forgotten. The day is stored as text, the form Progress::NoteUsed compares with.
    for (const std::size_t index : plan.dated)
        entries.insert(FieldKey(records[index].Group(), UsedField), QString::number(today));
    for (const std::size_t index : plan.leftGamesDropped) DropLeftGame(entries, records[index].Group());
    for (const std::size_t index : plan.forgotten) EraseRecord(entries, records[index].Group());
}

}  // namespace

// Missing fields come out as false, 0, empty or none, so a caller need not tell a new labyrinth
// from a known one.
LabyrinthRecord RecordFromFields(const std::function<QVariant(QLatin1String)>& field) {
    LabyrinthRecord record;
    if (const auto best = Number(field(BestField))) record.best = static_cast<int>(*best);
    record.solved = field(SolvedField).toBool();
    record.solvedWithHelp = field(SolvedWithHelpField).toBool();
    record.hints = field(HintsField).toInt();
    if (const auto stars = Number(field(StarsField))) record.stars = StarsFromBits(*stars);
    record.left = field(LeftField).toString().toStdString();
    record.leftHelped = field(LeftHelpedField).toBool();
    record.leftAt = Number(field(LeftAtField));
    record.used = Number(field(UsedField));
    return record;
}

// `kept` has to be what the target holds now, since a field equal in both is neither put nor
// dropped.
void PutChangedFields(const LabyrinthRecord& record, const LabyrinthRecord& kept,
                      const std::function<void(QLatin1String, const QVariant&)>& put,
                      const std::function<void(QLatin1String)>& drop) {
    const auto number = [&](QLatin1String field, auto value, auto keptValue) {
        if (value == keptValue) return;
        // Asks whether there is a value, not whether it is zero: a 0 is put as text.
        if (value) {
            put(field, QString::number(*value));
        } else {
            drop(field);
        }
    };
    const auto truth = [&](QLatin1String field, bool value, bool keptValue) {
        if (value == keptValue) return;
        if (value) {
            put(field, true);
        } else {
            drop(field);
        }
    };
    // Put as a plain int, as Progress::NoteEscape does, and so not through `number`, which writes
    // text.
    if (record.best != kept.best) {
        if (record.best) {
            put(BestField, *record.best);
        } else {
            drop(BestField);
        }
    }
    truth(SolvedField, record.solved, kept.solved);
    truth(SolvedWithHelpField, record.solvedWithHelp, kept.solvedWithHelp);
    if (record.hints != kept.hints) {
        if (record.hints > 0) {
            put(HintsField, record.hints);
        } else {
            drop(HintsField);
        }
    }
    // Stars not known and no star won stay apart: the first drops the field, the second puts 0.
    // Escaped and unhelped, but not in the fewest moves, is 1 + 4 = 5.
    const auto bits = [](std::optional<Stars> stars) {
        return stars ? std::optional<int>(StarBits(*stars)) : std::nullopt;
    };
    number(StarsField, bits(record.stars), bits(kept.stars));
    // The game left there changes whole: its moves and whether help had been given.
    if (record.left != kept.left || record.leftHelped != kept.leftHelped) {
        // Without moves the help flag goes too, even if the record has it set; with moves a false
        // flag is written out.
        if (record.left.empty()) {
            drop(LeftField);
            drop(LeftHelpedField);
        } else {
            put(LeftField, QString::fromStdString(record.left));
            put(LeftHelpedField, record.leftHelped);
        }
    }
    // Handled apart from the moves, so that a game's end can drop them and still leave its date.
    number(LeftAtField, record.leftAt, kept.leftAt);
    number(UsedField, record.used, kept.used);
}

SettingsStore::Keeping ProgressKeeping() { return {JoinProgress, TidyProgress}; }

}  // namespace vg::ui
