// The answers to the questions the game asks: each goes on from where the question was asked.
#include <utility>

#include "session/Game.h"

namespace vg {

// Carries a question's purpose across to its reply. Each factory fills the fields its kind of
// question will read and leaves the others at their defaults; Answer and SaveAs then take the
// Followup out of followup_ and act on it by the question's id. AfterSaveAnswered either ends the
// chain or passes the result of a save on to Settled.
Game::Followup Game::Followup::Recording(RecordingCase recording, std::optional<MoveList> escape) {
    Followup followup;
    followup.recording = recording;
    followup.escape = std::move(escape);
    return followup;
}

Game::Followup Game::Followup::Commit(CommitUse use) {
    Followup followup;
    followup.commit = use;
    return followup;
}

Game::Followup Game::Followup::Save(SaveUse use, AfterSettle after) {
    Followup followup;
    followup.save = use;
    followup.afterSettle = after;
    return followup;
}

Game::Followup Game::Followup::Settle(AfterSettle after) {
    Followup followup;
    followup.afterSettle = after;
    return followup;
}

// The question and its followup are taken before Reported runs, so a further question asked while
// acting on this reply, as SaveChangesFirst does, cannot mix with the one being answered.
Outcome Game::Answer(Reply reply) {
    const std::optional<Question> asked = question_;
    const Followup followup = std::exchange(followup_, {});
    return Reported([&] {
        if (!asked) return;
        const bool yes = reply == Reply::Yes;
        switch (asked->id) {
        case QuestionId::RecordLabyrinthAndSolution:
        case QuestionId::RecordSolution:
        case QuestionId::RecordBetterSolution:
            if (yes) RecordEscape(followup);
            return;
        case QuestionId::PlayWithoutEscape:
            if (yes) FinishCommit(followup.commit);
            return;
        case QuestionId::SaveChanges:
            if (reply == Reply::Cancel) return Settled(Settlement::Stop, followup.afterSettle);
            if (reply == Reply::No) return Settled(Settlement::GoOn, followup.afterSettle);
            return SaveChangesFirst(followup.afterSettle);
        case QuestionId::FileToOpen: return;
        // This path brings no file name, so whatever the reply, the save counts as not written.
        case QuestionId::FileToSaveAs: return AfterSaveAnswered(followup, false);
        }
    });
}

Outcome Game::SaveAs(const std::string& fileName) {
    const std::optional<Question> asked = question_;
    const Followup followup = std::exchange(followup_, {});
    return Reported([&] {
        if (!asked || asked->id != QuestionId::FileToSaveAs) return;
        // The void() drops the result of SaveEditsAs, so that every return in the lambda has type
        // void.
        if (followup.save == SaveUse::Edits) return SaveEditsAs(fileName, FileSourceSave), void();
        AfterSaveAnswered(followup, WriteLabyrinth(fileName, FileSourceSave));
    });
}

void Game::AfterSaveAnswered(const Followup& followup, bool written) {
    switch (followup.save) {
    case SaveUse::Plain:
    case SaveUse::Edits: return;
    // The redraw that RecordEscape put off is due whether or not a file was written.
    case SaveUse::Recording: return ShowBoard();
    case SaveUse::Settle: return Settled(written ? Settlement::GoOn : Settlement::Stop, followup.afterSettle);
    case SaveUse::SettleEdits:
        if (!written) return Settled(Settlement::Stop, followup.afterSettle);
        if (LacksEscape()) ShowMessage(Say(MessageId::SavedWithoutEscape));
        return Settled(Settlement::GoOn, followup.afterSettle);
    }
}

}  // namespace vg
