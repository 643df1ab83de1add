// The monster's answer to a hero step: two pursuit attempts, a catch ending the game.
#include "rules/Game.h"
#include "rules/MonsterPursuit.h"

namespace vg {

void Game::MonsterReply(ReplayMode replay, const Pieces& pieces) {
    const auto hero = pieces.hero;
    auto monster = pieces.monster;
    if (!hero || !monster) return;

    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto next = PursuitStep(boards_.play, *hero, *monster);
        if (!next) continue;
        MovePiece(*monster, *next, replay);
        monster = next;
        if (*monster == *hero) MarkDeadEnd();
    }
}

void Game::MarkDeadEnd() {
    mode_ = ModeDeadEnd;
    window_.SetStatusPanel(PanelMode, "Dead-End");
}

}  // namespace vg
