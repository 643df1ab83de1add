// What the level tests share: a labyrinth read and played out as the game does.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DrivenGame.h"
#include "RecordingFront.h"
#include "session/Game.h"
#include "solver/Solver.h"

namespace vg::test {

// A labyrinth file as the game holds it after Open, with what the tests ask of it.
class OpenedLabyrinth {
public:
    explicit OpenedLabyrinth(const std::string& fileName) {
        game_.Start();
        read_ = game_.LoadLabyrinth(fileName).Has<LabyrinthBegun>();
    }

    bool Read() const { return read_; }
    const DrivenGame& Held() const { return game_; }

    // nullopt when the solver refuses the board or finds no escape.
    std::optional<MoveList> ShortestEscape() const {
        if (RefuseUnsolvable(game_.Play().StoredBoard(), game_.Play().Dims())) return std::nullopt;
        SolverOutcome outcome = SolveBoard(game_.Play().StoredBoard(), game_.Play().Dims());
        if (!outcome.escaped) return std::nullopt;
        return std::move(outcome.path);
    }

    // Whether the recorded solution, played from the start, reaches the exit with its last move.
    bool RecordedSolutionEscapes() {
        game_.Restart();
        int played = 0;
        for (const MoveCode code : game_.Record().Solution()) {
            if (game_.Play().Mode() != ModePlay) return false;
            game_.HeroStep(code);
            ++played;
        }
        return game_.Play().Mode() == ModeExit && played == game_.Record().Solution().CountMoves();
    }

private:
    RecordingFront window_;
    DrivenGame game_{window_};
    bool read_ = false;
};

}  // namespace vg::test
