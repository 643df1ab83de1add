// At the exit the player is offered to keep the winning moves as the labyrinth's solution.
#include <utility>

#include "session/Game.h"

namespace vg {

namespace {
const std::string FindSolutionCaption = "Find solution!";
const std::string FindBetterCaption = "Find better solution!";
const std::string SaveLabyrinthAndSolutionText = "            Save labirint and solution?";
const std::string SaveSolutionText = "\t   Save solution?";
}  // namespace

void Game::ReachExit(int replayed) {
    play_.SetMode(ModeExit);
    window_.SetStatusPanel(PanelMode, std::string(ModeText(ModeExit)));
    if (replayed == 1) return;
    OfferToRecord(play_.MutableHistory());
}

bool Game::OfferToRecord(MoveList& escape) {
    switch (record_.CaseFor(escape.CountMoves())) {
    case RecordingCase::LabyrinthAndSolution:
        if (!window_.AskOkCancel(SaveLabyrinthAndSolutionText, FindSolutionCaption)) break;
        TakeOverSolution(escape);
        record_.SetHasSolution();
        window_.EnableMenuItem(MenuItem::ShowSolution1, true);
        // Stored only once the file is actually written.
        SaveLabyrinth(true);
        RedrawBoard();
        break;
    case RecordingCase::FirstSolution:
        if (!window_.AskOkCancel(SaveSolutionText, FindSolutionCaption)) break;
        TakeOverSolution(escape);
        record_.SetHasSolution();
        SaveLabyrinth(false);
        RedrawBoard();
        window_.EnableMenuItem(MenuItem::ShowSolution1, true);
        break;
    case RecordingCase::BetterSolution:
        if (!window_.AskOkCancel(SaveSolutionText, FindBetterCaption)) break;
        TakeOverSolution(escape);
        SaveLabyrinth(false);
        RedrawBoard();
        break;
    case RecordingCase::Nothing: return false;
    }
    return true;
}

void Game::TakeOverSolution(MoveList& escape) { record_.TakeOverSolution(std::exchange(escape, MoveList{})); }

}  // namespace vg
