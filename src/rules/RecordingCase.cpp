/*
 * Picks the offer for an escape, lengths first: 12 moves against a held 12 give None, stored or
 * not.
 */
#include "rules/RecordingCase.h"

namespace vg {

RecordingCase ChooseRecordingCase(bool labyrinthStored, bool hasSolution, int escapeLength, int solutionLength) {
    if (hasSolution && escapeLength >= solutionLength) return RecordingCase::None;
    if (!labyrinthStored) return RecordingCase::LabyrinthAndSolution;
    if (!hasSolution) return RecordingCase::FirstSolution;
    return RecordingCase::BetterSolution;
}

}  // namespace vg
