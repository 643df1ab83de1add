// A started game on a labyrinth read from the bench folder, drawn nowhere.
#pragma once

#include <cstdlib>
#include <string>

#include "BenchLabyrinths.h"
#include "session/Game.h"

namespace vg::bench {

class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& name) {
        game.Start();
        if (!game.LoadLabyrinth(BenchFile(name)).Has<LabyrinthBegun>()) std::exit(EXIT_FAILURE);
    }
    Game game;
};

}  // namespace vg::bench
