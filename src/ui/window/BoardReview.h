// The review cursor on the window: Alt and an arrow looks at the next cell without moving the hero, and keys jump
// it to the hero, the monster and the exit; each cell is said (describe/) and framed on the board.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "board/BoardCanvas.h"
#include "board/CursorMark.h"
#include "describe/ReviewCursor.h"
#include "session/Game.h"
#include "window/BoardSpeech.h"

namespace vg::ui {

class BoardReview {
public:
    BoardReview(BoardCanvas& canvas, const Game& game, BoardSpeech& speech);

    // The step Alt and an arrow asks for; none for another key.
    static std::optional<MoveCode> StepOfKey(const QKeyEvent& event);

    void Step(MoveCode direction);
    void ToHero();
    void ToMonster();
    void ToExit();
    // After every command: hidden once the position has changed (a move, undo, a new labyrinth) or in Edit mode,
    // else framed again where the board now lies.
    void Follow();

    CursorMark& Mark() { return *mark_; }

private:
    void Tell(const Message& words);

    BoardCanvas& canvas_;
    const Game& game_;
    BoardSpeech& speech_;
    CursorMark* mark_;
    ReviewCursor cursor_;
    // The board the cursor looks at; a look at another position is stale.
    std::optional<Lattice> lookedAt_;
};

}  // namespace vg::ui
