// How the players' records are kept in the settings file: joined with another game's, and kept small.
#pragma once

#include <QString>
#include <cstdint>

#include "settings/SettingsStore.h"

namespace vg::ui {

// A labyrinth's record is kept as progress/KEY/FIELD.
inline const QString ProgressPrefix = QStringLiteral("progress/");
inline constexpr QLatin1String BestField{"best"};                      // the fewest moves of a live escape
inline constexpr QLatin1String SolvedField{"solved"};                  // escaped without help
inline constexpr QLatin1String SolvedWithHelpField{"solvedWithHelp"};  // escaped, but only ever with help
inline constexpr QLatin1String HintsField{"hints"};
inline constexpr QLatin1String LeftField{"left"};              // the moves of the game left there, one letter each
inline constexpr QLatin1String LeftHelpedField{"leftHelped"};  // whether help had been given in it
inline constexpr QLatin1String LeftAtField{"leftAt"};          // when it was left, or taken up and ended, in seconds
inline constexpr QLatin1String UsedField{"used"};              // the day the record was last read or written

// Games left in mid-play are kept for this many labyrinths, those left last.
inline constexpr int KeptLeftGames = 50;
// A record no game has read or written for this long belongs to a labyrinth that is no longer there as it was.
inline constexpr int ForgottenAfterDays = 90;

// Days since the epoch by the settings clock.
std::int64_t Today();

// Two games' records join entry by entry: the smaller best escape, the better solved marks, the more hints, the
// game left there later. Before each write the records unused for ForgottenAfterDays are dropped, the games left
// beyond the KeptLeftGames latest, and, when the file would still be too large, the records used longest ago.
SettingsStore::Keeping ProgressKeeping();

}  // namespace vg::ui
