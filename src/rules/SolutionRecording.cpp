// At the exit the player is offered to keep the winning moves as the labyrinth's solution.
#include <utility>

#include "rules/Game.h"
#include "rules/RecordingCase.h"

namespace vg {

namespace {
const std::string FindSolutionCaption = "Find solution!";
const std::string FindBetterCaption = "Find better solution!";
const std::string SaveLabyrinthAndSolutionText = "            Save labirint and solution?";
const std::string SaveSolutionText = "\t   Save solution?";
}  // namespace

// HeroStep passes 1 for a replayed step: mode and panel still change, but only a live escape goes
// on to an offer.
void Game::ReachExit(int replayed) {
    mode_ = ModeExit;
    window_.SetStatusPanel(PanelMode, "Exit");
    if (replayed == 1) return;

    // HeroStep appends a live move before coming here, so the count includes the step onto the
    // exit.
    switch (ChooseRecordingCase(labyrinthStored_, hasSolution_, history_.CountMoves(), solutionLength_)) {
    case RecordingCase::None: return;
    case RecordingCase::LabyrinthAndSolution:
        if (!window_.AskOkCancel(SaveLabyrinthAndSolutionText, FindSolutionCaption)) return;
        // The solution is held before the save is tried, so that its length already counts against
        // later escapes if the save is cancelled.
        TakeOverSolution();
        hasSolution_ = true;
        window_.EnableMenuItem(MenuItem::ShowSolution1, true);
        // Stored only once the file is actually written.
        SaveLabyrinth(true);
        RedrawBoard();
        return;
    case RecordingCase::FirstSolution:
        if (!window_.AskOkCancel(SaveSolutionText, FindSolutionCaption)) return;
        TakeOverSolution();
        hasSolution_ = true;
        SaveLabyrinth(false);
        RedrawBoard();
        window_.EnableMenuItem(MenuItem::ShowSolution1, true);
        return;
    case RecordingCase::BetterSolution:
        if (!window_.AskOkCancel(SaveSolutionText, FindBetterCaption)) return;
        // This case is chosen only while a solution is held, so hasSolution_ is already true.
        TakeOverSolution();
        SaveLabyrinth(false);
        RedrawBoard();
        return;
    }
}

void Game::TakeOverSolution() {
    // The exchange leaves the history empty, so the length has to be counted from solution_
    // afterwards.
    solution_ = std::exchange(history_, MoveList{});
    solutionLength_ = solution_.CountMoves();
}

}  // namespace vg
