// A started game on a labyrinth read from the bench folder, drawn nowhere.
#pragma once

#include <cstdlib>
#include <string>

#include "BenchLabyrinths.h"
#include "cli/ConsoleWindow.h"
#include "rules/Game.h"

namespace vg::bench {

class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& name) {
        game.Start();
        if (!game.LoadLabyrinth(BenchFile(name))) std::exit(EXIT_FAILURE);
    }
    cli::ConsoleWindow window;
    Game game{window};
};

}  // namespace vg::bench
