// A record read from any version of the game gives the same progress.
#include "journey/LabyrinthRecord.h"

#include <algorithm>

namespace vg {

LabyrinthProgress ProgressOf(const LabyrinthRecord& record, std::optional<int> shortest) {
    LabyrinthProgress progress;
    if (record.best && *record.best > 0) progress.bestEscape = record.best;
    progress.solved = record.solved;
    progress.solvedWithHelp = !record.solved && record.solvedWithHelp;
    progress.hints = std::max(0, record.hints);
    if (record.stars) {
        progress.stars = *record.stars;
    } else if (progress.Escaped()) {
        const bool fewest = progress.bestEscape && shortest && *progress.bestEscape <= *shortest;
        progress.stars = {true, fewest, progress.solved};
    }
    return progress;
}

}  // namespace vg
