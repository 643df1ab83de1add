// A record is stored as a small object of its non-default fields, so that a record from an older page reads as
// that page wrote it; a field of the wrong type, as a hand-edited store may hold, reads as its default.
#include "StorageProgress.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "journey/RecordKeeping.h"

namespace vg::web {

using emscripten::val;

namespace {

// A field the record lacks comes back as undefined, which is no number, so absent and mistyped
// fields both give nullopt. JavaScript numbers are doubles: 3 passes as 3, while 2.5, NaN and the
// infinities give nullopt.
std::optional<std::int64_t> Whole(const val& fields, const char* name) {
    const val value = fields[name];
    if (!value.isNumber()) return std::nullopt;
    const double number = value.as<double>();
    if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

// Only the boolean true counts; a stored 1 or "true" reads as false.
bool Flag(const val& fields, const char* name) {
    const val value = fields[name];
    return value.isTrue();
}

std::string Text(const val& fields, const char* name) {
    const val value = fields[name];
    return value.isString() ? value.as<std::string>() : std::string();
}

// Each field is read by itself, so one bad field costs only its own value and the rest of the
// record survives. The null check has to stand beside the type check because JavaScript's typeof
// gives "object" for null too.
LabyrinthRecord RecordOf(const val& fields) {
    LabyrinthRecord record;
    if (fields.isNull() || fields.isUndefined() || fields.typeOf().as<std::string>() != "object") return record;
    if (const auto best = Whole(fields, "best")) record.best = static_cast<int>(*best);
    record.solved = Flag(fields, "solved");
    record.solvedWithHelp = Flag(fields, "solvedWithHelp");
    record.hints = static_cast<int>(Whole(fields, "hints").value_or(0));
    if (const auto stars = Whole(fields, "stars")) record.stars = StarsFromBits(*stars);
    record.left = Text(fields, "left");
    record.leftHelped = Flag(fields, "leftHelped");
    record.leftAt = Whole(fields, "leftAt");
    record.used = Whole(fields, "used");
    return record;
}

// Only what differs from a default record; none at all for a default one.
val FieldsOf(const LabyrinthRecord& record) {
    // Null is how the page's storage is told to keep nothing under a key, so writing a default
    // record removes the entry.
    if (record == LabyrinthRecord{}) return val::null();
    val fields = val::object();
    if (record.best) fields.set("best", *record.best);
    if (record.solved) fields.set("solved", true);
    if (record.solvedWithHelp) fields.set("solvedWithHelp", true);
    if (record.hints != 0) fields.set("hints", record.hints);
    if (record.stars) fields.set("stars", StarBits(*record.stars));
    if (!record.left.empty()) fields.set("left", record.left);
    if (record.leftHelped) fields.set("leftHelped", true);
    // As a double this becomes an ordinary JavaScript number, the type Whole accepts when reading
    // it back; whole numbers stay exact up to 2^53.
    if (record.leftAt) fields.set("leftAt", static_cast<double>(*record.leftAt));
    if (record.used) fields.set("used", static_cast<double>(*record.used));
    return fields;
}

}  // namespace

// Tidy reads and writes through storage_, so it can run only once the member is set.
StorageProgressStore::StorageProgressStore(val storage) : storage_(std::move(storage)) { Tidy(); }

LabyrinthRecord StorageProgressStore::Read(const std::string& key) const {
    return RecordOf(storage_.call<val>("read", key));
}

void StorageProgressStore::Write(const std::string& key, const LabyrinthRecord& record) {
    storage_.call<void>("write", key, FieldsOf(record));
}

std::string StorageProgressStore::LastLabyrinth() const {
    const val last = storage_.call<val>("lastLabyrinth");
    return last.isString() ? last.as<std::string>() : std::string();
}

void StorageProgressStore::SetLastLabyrinth(const std::string& fileName) {
    storage_.call<void>("setLastLabyrinth", fileName);
}

// Whole seconds since the clock's epoch; Tidy turns them into a day with DayOf before comparing
// records.
std::int64_t StorageProgressStore::Now() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

// Works in three passes: gather the facts of each record, let PlanTidy choose by index, then apply
// the plan in memory and write back only the records it touched.
void StorageProgressStore::Tidy() {
    const val keyList = storage_.call<val>("keys");
    const int count = keyList["length"].as<int>();
    std::vector<std::string> keys;
    std::vector<LabyrinthRecord> records;
    std::vector<RecordFacts> facts;
    for (int index = 0; index < count; ++index) {
        const std::string key = keyList[index].as<std::string>();
        LabyrinthRecord record = Read(key);
        // A record that holds nothing, as one this page cannot read, goes at once.
        if (record == LabyrinthRecord{}) {
            Write(key, record);
            continue;
        }
        // A missing date is passed as -1, which no real date takes. The size is given as 0 since
        // it plays no part here.
        facts.push_back({.used = record.used.value_or(-1),
                         .leftAt = record.leftAt.value_or(-1),
                         .hasLeftGame = !record.left.empty(),
                         .bytes = 0});
        // The facts, keys and records grow together, and only for records that were kept, so an
        // index in the plan means the same labyrinth in all three. A push added before the
        // continue above would shift them apart.
        keys.push_back(key);
        records.push_back(std::move(record));
    }
    // The browser's storage has room for far more records than a player makes: nothing goes for its size.
    const std::int64_t today = DayOf(Now());
    const TidyPlan plan = PlanTidy(facts, today, 0);
    for (const std::size_t index : plan.dated) records[index].used = today;
    // The three fields describe one unfinished game and are cleared together; the best escape, the
    // stars and the hints stay.
    for (const std::size_t index : plan.leftGamesDropped) {
        records[index].left.clear();
        records[index].leftHelped = false;
        records[index].leftAt.reset();
    }
    // Forgetting comes last so that it wins: an index that is also in plan.dated would otherwise
    // get its date back and be stored as a record holding only that.
    for (const std::size_t index : plan.forgotten) records[index] = LabyrinthRecord{};
    // The set merges the three lists, so a record that was both dated and stripped of its game is
    // written once, with both changes.
    std::set<std::size_t> changed(plan.dated.begin(), plan.dated.end());
    changed.insert(plan.leftGamesDropped.begin(), plan.leftGamesDropped.end());
    changed.insert(plan.forgotten.begin(), plan.forgotten.end());
    for (const std::size_t index : changed) Write(keys[index], records[index]);
}

}  // namespace vg::web
