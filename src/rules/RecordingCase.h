// Which offer an escape earns, from the labyrinth's flags and the two lengths alone.
#pragma once

namespace vg {

enum class RecordingCase {
    None,                  // a solution is held and the escape is not shorter
    LabyrinthAndSolution,  // never stored: the save dialog follows
    FirstSolution,         // stored, no solution yet
    BetterSolution,        // stored, and the escape is strictly shorter
};

// While a solution is held only a strictly shorter escape is offered, stored or not, so that a
// cancelled or failed save never lets a longer escape replace the one held.
RecordingCase ChooseRecordingCase(bool labyrinthStored, bool hasSolution, int escapeLength, int solutionLength);

}  // namespace vg
