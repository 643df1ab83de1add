// The game's start, the whole board and its status panels, and the questions it asks.
#include "session/Game.h"

namespace vg {

namespace {

Message Count(int count) { return Say(MessageId::CountPanel, {std::int64_t{count}}); }

Message ModeMessage(GameMode mode) {
    switch (mode) {
    case ModePlay: return Say(MessageId::ModePlay);
    case ModeEdit: return Say(MessageId::ModeEdit);
    case ModeDeadEnd: return Say(MessageId::ModeDeadEnd);
    case ModeExit: return Say(MessageId::ModeExit);
    }
    return Say(MessageId::ModePlay);
}

}  // namespace

Game::Game(LabyrinthFiles& files) : files_(files) {}

Outcome Game::Start() {
    return Reported([this] {
        play_.SetMode(ModePlay);
        EnableMenuItems(false, false);
        record_ = FileRecord{};
        play_.MutableHistory().ClearMoves();
        play_.NewEmptyBoard(Dimensions{7, 7});
        BeginLabyrinth();
        ShowBoard();
    });
}

Outcome Game::RedrawBoard() {
    return Reported([this] { ShowBoard(); });
}

void Game::ShowBoard() {
    Show(BoardShown{});
    const Dimensions dims = play_.Dims();
    ShowPanel(StatusPanel::Size,
              Say(MessageId::SizePanel, {std::int64_t{InteriorRows(dims)}, std::int64_t{InteriorCols(dims)}}));
    WriteMoveCount();
    // The exit keeps whatever text the escape wrote.
    if (play_.Mode() != ModeExit) ShowPanel(StatusPanel::Mode, ModeMessage(play_.Mode()));
    ShowPanel(StatusPanel::Solution,
              record_.HasSolution() ? Count(record_.SolutionLength()) : Say(MessageId::NoSolutionPanel));
}

void Game::WriteMoveCount() { ShowPanel(StatusPanel::Moves, Count(play_.History().CountMoves())); }

void Game::EnableMenuItems(bool saveEnabled, bool showSolutionEnabled) {
    EnableMenuItem(MenuItem::Save1, saveEnabled);
    EnableMenuItem(MenuItem::ShowSolution1, showSolutionEnabled);
}

void Game::Ask(QuestionId id, Message text, Message caption, Followup followup) {
    question_ = Question{id, std::move(text), std::move(caption)};
    followup_ = std::move(followup);
}

// While editing, the verdict also says when the recorded solution no longer escapes, so that a commit drops it.
Message Game::EditVerdict() {
    Message verdict = editor_.Feedback(play_.Board(), play_.Dims());
    if (play_.Mode() == ModeEdit && play_.BoardEdited() && record_.SetAsideSolution() && !SolutionStillEscaping()) {
        verdict.parts.push_back(Say(MessageId::VerdictSolutionDropped));
    }
    return verdict;
}

}  // namespace vg
