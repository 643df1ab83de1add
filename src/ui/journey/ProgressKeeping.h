// How the players' records sit in the settings file, and the journey's keeping rules applied to its entries.
#pragma once

#include <QString>
#include <functional>

#include "journey/LabyrinthRecord.h"
#include "journey/RecordKeeping.h"
#include "settings/SettingsStore.h"

namespace vg::ui {

// A labyrinth's record is kept as progress/KEY/FIELD.
inline const QString ProgressPrefix = QStringLiteral("progress/");
inline constexpr QLatin1String BestField{"best"};                      // the fewest moves of a live escape
inline constexpr QLatin1String SolvedField{"solved"};                  // escaped without help
inline constexpr QLatin1String SolvedWithHelpField{"solvedWithHelp"};  // escaped, but only ever with help
inline constexpr QLatin1String HintsField{"hints"};
inline constexpr QLatin1String StarsField{"stars"};            // a bit a star: escaped 1, fewest moves 2, unhelped 4
inline constexpr QLatin1String LeftField{"left"};              // the moves of the game left there, one letter each
inline constexpr QLatin1String LeftHelpedField{"leftHelped"};  // whether help had been given in it
inline constexpr QLatin1String LeftAtField{"leftAt"};          // when it was left, or taken up and ended, in seconds
inline constexpr QLatin1String UsedField{"used"};              // the day the record was last read or written

// A record's fields as read through `field`, which gives a field's value or an invalid one.
LabyrinthRecord RecordFromFields(const std::function<QVariant(QLatin1String)>& field);
// Sets through `put`, or drops through `drop`, each field of `record` that differs from `kept`.
void PutChangedFields(const LabyrinthRecord& record, const LabyrinthRecord& kept,
                      const std::function<void(QLatin1String, const QVariant&)>& put,
                      const std::function<void(QLatin1String)>& drop);

// The journey's rules (RecordKeeping.h) on the file's entries: two games' records join entry by entry, and before
// each write the records are tidied.
SettingsStore::Keeping ProgressKeeping();

}  // namespace vg::ui
