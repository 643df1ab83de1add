// At the exit the player is offered to keep the winning moves as the labyrinth's solution.
#include <utility>

#include "session/Game.h"

namespace vg {

// Leads from the hero's arrival at the exit to a stored solution. ReachExit ends play and, for a
// live step, calls OfferToRecord, which picks the prompt and stores the recording case and any
// solver path in the Followup. A Yes brings that Followup to RecordEscape, which hands the moves
// to record_ and then saves or asks for a file name.
void Game::ReachExit(ReplayMode replay) {
    play_.SetMode(ModeExit);
    ShowPanel(StatusPanel::Mode, Say(MessageId::ModeExit));
    if (replay == ReplayLive) OfferToRecord(std::nullopt);
}

// Without an escape the player's own history is measured and later recorded. The result tells
// whether a prompt was asked; RecordShortestEscape shows its own message on false.
bool Game::OfferToRecord(std::optional<MoveList> escape) {
    const RecordingCase recording = record_.CaseFor(escape ? escape->CountMoves() : play_.History().CountMoves());
    const auto ask = [&](QuestionId id, MessageId text, MessageId caption) {
        // Moving the escape out is sound because each case calls ask at most once and then
        // returns.
        Ask(id, Say(text), Say(caption), Followup::Recording(recording, std::move(escape)));
    };
    switch (recording) {
    case RecordingCase::LabyrinthAndSolution:
        ask(QuestionId::RecordLabyrinthAndSolution, MessageId::SaveLabyrinthAndSolution, MessageId::FindSolution);
        return true;
    case RecordingCase::FirstSolution:
        ask(QuestionId::RecordSolution, MessageId::SaveSolution, MessageId::FindSolution);
        return true;
    case RecordingCase::BetterSolution:
        ask(QuestionId::RecordBetterSolution, MessageId::SaveSolution, MessageId::FindBetterSolution);
        return true;
    case RecordingCase::Nothing: return false;
    }
    return false;
}

// OK to one of the recording prompts.
void Game::RecordEscape(const Followup& followup) {
    MoveList offered = followup.escape.value_or(MoveList{});
    // With no escape in the followup this refers to the play history itself, so TakeOverSolution
    // empties that history.
    MoveList& escape = followup.escape ? offered : play_.MutableHistory();
    // The count is read before TakeOverSolution leaves the list empty: after it, 12 moves would
    // show as 0.
    Show(SolutionRecorded{escape.CountMoves()});
    TakeOverSolution(escape);
    switch (followup.recording) {
    case RecordingCase::LabyrinthAndSolution:
        record_.SetHasSolution();
        EnableMenuItem(MenuItem::ShowSolution1, true);
        // Stored only once the file is actually written; the redraw follows the save dialog's answer.
        Ask(QuestionId::FileToSaveAs, {}, {}, Followup::Save(SaveUse::Recording));
        break;
    case RecordingCase::FirstSolution:
        record_.SetHasSolution();
        SaveLabyrinth(SaveChoice::CurrentName);
        ShowBoard();
        EnableMenuItem(MenuItem::ShowSolution1, true);
        break;
    case RecordingCase::BetterSolution:
        SaveLabyrinth(SaveChoice::CurrentName);
        ShowBoard();
        break;
    case RecordingCase::Nothing: break;
    }
}

void Game::TakeOverSolution(MoveList& escape) { record_.TakeOverSolution(std::exchange(escape, MoveList{})); }

}  // namespace vg
