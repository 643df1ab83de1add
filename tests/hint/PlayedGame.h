// A game read from a test fixture and played to a position with live steps, as a player's keys make them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "DrivenGame.h"
#include "RecordingFront.h"
#include "SolverFixtures.h"
#include "session/Game.h"
#include "solver/EscapeFromHere.h"

namespace vg::test {

class PlayedGame {
public:
    PlayedGame(const std::string& file, const std::string& moves) {
        game_.Start();
        EXPECT_TRUE(game_.LoadLabyrinth(FixturePath(file)).Has<LabyrinthBegun>());
        for (const char letter : moves) game_.HeroStep(*MoveFromLetter(letter));
    }
    DrivenGame& Played() { return game_; }
    EscapeFromHere Escape() const {
        return FindEscapeFromHere(game_.Play().StoredBoard(), game_.Play().Board(), game_.Play().Dims());
    }

private:
    RecordingFront window_;
    DrivenGame game_{window_};
};

}  // namespace vg::test
