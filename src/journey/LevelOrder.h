// Continue, Next and Previous among the labyrinths of a folder, in the folder's name order.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace vg {

enum class Step { Next, Previous };

// Where the current file stands among `count` files in name order: at `place` when `listed`, else before the file
// at `place` (it may have been renamed or removed meanwhile; its name still has its place in the order).
struct PlaceInFolder {
    std::size_t place = 0;
    bool listed = false;
};

// The nearest file after or before the current one that `readable` accepts.
std::optional<std::size_t> NeighbourIn(std::size_t count, PlaceInFolder current, Step step,
                                       const std::function<bool(std::size_t)>& readable);

// A level of the folder as Continue weighs it.
struct LevelStanding {
    bool readable = false;
    bool escaped = false;
};

// Continue's choice: the first readable level not yet escaped from; else none, every readable one escaped from, or
// none readable at all.
struct ContinueChoice {
    std::optional<std::size_t> level;
    bool anyReadable = false;
};
ContinueChoice FirstUnsolvedIn(const std::vector<LevelStanding>& levels);

}  // namespace vg
