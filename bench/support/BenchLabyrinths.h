// The labyrinths built for the benchmarks, read as the game reads them.
//
// open-30x30: walls in a regular scatter that keeps stopping the monster, so that more than a hundred
//   thousand (hero, monster) states are reachable.
// serpentine-30x30: a one-cell corridor winding down the board, the monster in the last column behind a
//   wall with a window every seventh row; the escape is 368 moves long.
// deep-30x30: the same corridor with a window every second row; the monster always cuts the hero off,
//   so there is no escape, and the tree is 812 layers deep.
// deepest-30x30: the monster in fifteen columns joined end to end on the left, the hero in a corridor winding
//   through all thirty rows on the right, behind a wall; the monster goes down a column only while the hero
//   is below it and up only while he is above it, so every column costs the hero his whole corridor. No
//   escape, 6,541 states and 6,344 layers: the literal layered search walks its tree once per layer.
// shadow-30x30: a wall under the whole first row, the hero above it and the monster below, so that
//   every sideways step of the hero is answered by one step of the monster; nothing ever ends.
// small-10x10: the scatter of open-30x30 on a 10 by 10 interior, small enough for the layered search.
// crowded-30x30: a scatter of walls grown one change at a time towards the most reachable positions,
//   more than 230 thousand.
// largest-30x30: crowded-30x30's walls climbed further, one wall at a time, towards the most reachable positions
//   (234,441, an escape of 47 moves): the largest graph with an escape found.
// largest-no-escape-30x30: the same climb kept to boards without an escape (218,008 positions, every one lost).
// trapped-30x30: a hall of a few long walls made by the generator, 88 decisions on a 100-move escape:
//   the analysis's lookaheads at their costliest.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string>
#include <variant>

#include "files/FileIO.h"
#include "files/LabyrinthText.h"
#include "texts/EnglishText.h"

namespace vg::bench {

inline std::string BenchFile(const std::string& name) { return std::string(VG_BENCH_DATA) + "/" + name; }

// A labyrinth that cannot be read is a broken checkout, not a measurement: stop at once.
inline LabyrinthFile ReadBenchLabyrinth(const std::string& name) {
    const auto text = ReadWholeFile(BenchFile(name));
    auto parsed = ParseLabyrinth(text.value_or(""));
    if (auto* file = std::get_if<LabyrinthFile>(&parsed)) return std::move(*file);
    std::cerr << name << ": " << (text ? EnglishText(std::get<ReadError>(parsed).message) : "cannot be read") << '\n';
    std::exit(EXIT_FAILURE);
}

}  // namespace vg::bench
