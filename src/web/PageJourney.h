// The journey's rules (PlayerJourney) around the page's game: the page's commands in chains, each from a command to
// the outcome that leaves no question and no replay, as the desktop's door plays them.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "StorageProgress.h"
#include "journey/PlayerJourney.h"
#include "session/Game.h"

namespace vg::web {

class PageJourney {
public:
    PageJourney(const Game& game, emscripten::val storage)
        : store_(std::move(storage)), rules_(store_, game), game_(game) {}

    // Before the first command of a chain.
    void Before() { rules_.Before(); }
    // Help asked of the game (the escape from here) or taken (a replay stopped midway): the escape counts as helped.
    void NoteHelp() { rules_.NoteHelp(); }
    // Each outcome of the chain, as the page got it: the labyrinths begun and the hints shown are the journey's at
    // once, the turn and the solution recorded once the chain ends.
    void Heard(const emscripten::val& outcome);
    // After the chain's last outcome; `input` "Live" for a chain begun by the player's keys, presses and buttons of
    // play, as the desktop's door counts them, any other for a command's:
    // {caught, escape: {moves, recorded, recordedLength, shortest, best, won, held} or null, resume: {moves, helped}
    // or null}, the stars as {escaped, shortest, unhelped} and `resume` the game left in the labyrinth the chain
    // began, for the page to take up.
    emscripten::val After(const std::string& input);
    // The game left there taken up again: help given in it still counts.
    void Resumed(bool helped) { rules_.Resumed(helped); }

    // The player's record of the labyrinth in `bytes` (a level of the pack), for the levels list: {solved,
    // solvedWithHelp, best, hints, stars}; null for bytes that are no labyrinth.
    emscripten::val ProgressOfFile(const std::string& bytes) const;
    // The file of the labyrinth played last, as the page named it; empty for none.
    std::string LastLabyrinth() const { return rules_.PlayerProgress().LastLabyrinth(); }

private:
    StorageProgressStore store_;
    PlayerJourney rules_;
    const Game& game_;
    Outcome chain_;  // what the journey reads of the chain's outcomes
    bool begun_ = false;
};

}  // namespace vg::web
