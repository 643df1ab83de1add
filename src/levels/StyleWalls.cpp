// Each family's walls are drawn from the run's random source alone, one draw after another, never two in
// the arguments of one call.
#include "levels/StyleWalls.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace vg {

namespace {

constexpr int ScatterPercent = 40;

// Which inner slots hold a wall, by lattice position.
class WallSet {
public:
    explicit WallSet(Dimensions dims) : dims_(dims) {}

    bool Has(LatticePos slot) const {
        return walls_[static_cast<std::size_t>(slot.row)][static_cast<std::size_t>(slot.col)];
    }
    void Set(LatticePos slot, bool wall) {
        if (IsInnerSlot(dims_, slot))
            walls_[static_cast<std::size_t>(slot.row)][static_cast<std::size_t>(slot.col)] = wall;
    }

    std::vector<LatticePos> Where(bool wall) const {
        std::vector<LatticePos> slots;
        for (const LatticePos slot : InnerSlots(dims_)) {
            if (Has(slot) == wall) slots.push_back(slot);
        }
        return slots;
    }

private:
    Dimensions dims_;
    std::array<std::array<bool, LatticeSize>, LatticeSize> walls_{};
};

int Rows(Dimensions dims) { return InteriorRows(dims); }
int Cols(Dimensions dims) { return InteriorCols(dims); }

// A perfect maze by a depth-first walk that knocks down the wall to a random unvisited neighbour.
void CarveMaze(WallSet& walls, Dimensions dims, SeededRandom& random) {
    for (const LatticePos slot : InnerSlots(dims)) walls.Set(slot, true);
    std::array<std::array<bool, MaxColCount>, MaxRowCount> visited{};
    const int firstRow = 1 + random.Below(Rows(dims));
    const Cell first{firstRow, 1 + random.Below(Cols(dims))};
    std::vector<Cell> stack{first};
    visited[static_cast<std::size_t>(first.row)][static_cast<std::size_t>(first.col)] = true;
    while (!stack.empty()) {
        const Cell cell = stack.back();
        std::vector<MoveCode> unvisited;
        for (const MoveCode code : WalkingMoves) {
            const Cell next = Neighbour(cell, code);
            if (IsInterior(dims, next) &&
                !visited[static_cast<std::size_t>(next.row)][static_cast<std::size_t>(next.col)])
                unvisited.push_back(code);
        }
        if (unvisited.empty()) {
            stack.pop_back();
            continue;
        }
        const MoveCode code = unvisited[static_cast<std::size_t>(random.Below(static_cast<int>(unvisited.size())))];
        const Cell next = Neighbour(cell, code);
        walls.Set(DirectionOf(code).slot(cell), false);
        visited[static_cast<std::size_t>(next.row)][static_cast<std::size_t>(next.col)] = true;
        stack.push_back(next);
    }
}

// The region's cells, first and last row and column, counted from 1 like the interior.
struct Region {
    int top;
    int left;
    int bottom;
    int right;
    int Height() const { return bottom - top + 1; }
    int Width() const { return right - left + 1; }
};

// Recursive division: a wall across the longer side with a door, a second one in a long wall, until
// rooms of at most three cells a side are left.
void DivideRooms(WallSet& walls, Region region, SeededRandom& random) {
    const bool across = region.Width() >= region.Height();
    const int length = across ? region.Height() : region.Width();
    const int span = across ? region.Width() : region.Height();
    if (span < 4) return;
    // The wall lies after `split` cells, leaving at least two on each side.
    const int split = 2 + random.Below(span - 3);
    const int doors = length >= 7 ? 2 : 1;
    std::vector<int> doorAt;
    for (int door = 0; door < doors; ++door) doorAt.push_back(random.Below(length));
    for (int along = 0; along < length; ++along) {
        if (std::find(doorAt.begin(), doorAt.end(), along) != doorAt.end()) continue;
        const Cell cell = across ? Cell{region.top + along, region.left + split - 1}
                                 : Cell{region.top + split - 1, region.left + along};
        walls.Set(across ? SlotRight(cell) : SlotBelow(cell), true);
    }
    const Region first = across ? Region{region.top, region.left, region.bottom, region.left + split - 1}
                                : Region{region.top, region.left, region.top + split - 1, region.right};
    const Region second = across ? Region{region.top, region.left + split, region.bottom, region.right}
                                 : Region{region.top + split, region.left, region.bottom, region.right};
    DivideRooms(walls, first, random);
    DivideRooms(walls, second, random);
}

// The four slots that meet at a post, clockwise from the one above it.
std::array<LatticePos, 4> SlotsAtPost(LatticePos post) {
    return {{{post.row - 1, post.col}, {post.row, post.col + 1}, {post.row + 1, post.col}, {post.row, post.col - 1}}};
}

// Every second post of the interior in both directions carries one or two of its slots.
void RaisePillars(WallSet& walls, Dimensions dims, SeededRandom& random) {
    const int rowPhase = random.Below(2);
    const int colPhase = random.Below(2);
    for (int i = 1; i < Rows(dims); ++i) {
        for (int j = 1; j < Cols(dims); ++j) {
            if (i % 2 != rowPhase || j % 2 != colPhase) continue;
            const auto slots = SlotsAtPost({2 * i + 2, 2 * j + 2});
            const int first = random.Below(4);
            walls.Set(slots[static_cast<std::size_t>(first)], true);
            if (random.Below(3) == 0) walls.Set(slots[static_cast<std::size_t>((first + 2) % 4)], true);
        }
    }
}

// Straight walls of two cells or more, laid anywhere.
void LayHallWalls(WallSet& walls, Dimensions dims, SeededRandom& random) {
    const int count = std::max(1, (Rows(dims) + Cols(dims)) / 4);
    for (int wall = 0; wall < count; ++wall) {
        const bool horizontal = random.Below(2) == 0;
        const int longest = std::max(2, (horizontal ? Cols(dims) : Rows(dims)) / 2);
        const int length = 2 + random.Below(longest - 1);
        const int row = 1 + random.Below(Rows(dims));
        const int col = 1 + random.Below(Cols(dims));
        for (int along = 0; along < length; ++along) {
            const Cell cell = horizontal ? Cell{row, col + along} : Cell{row + along, col};
            if (IsInterior(dims, cell)) walls.Set(horizontal ? SlotBelow(cell) : SlotRight(cell), true);
        }
    }
}

// Rings round the middle, two cells apart, each with a gap or two where the corridors join.
void WindSpiral(WallSet& walls, Dimensions dims, SeededRandom& random) {
    for (Region ring{2, 2, Rows(dims) - 1, Cols(dims) - 1}; ring.Height() >= 1 && ring.Width() >= 1;
         ring = {ring.top + 2, ring.left + 2, ring.bottom - 2, ring.right - 2}) {
        std::vector<LatticePos> around;
        for (int col = ring.left; col <= ring.right; ++col) {
            around.push_back(SlotAbove({ring.top, col}));
            around.push_back(SlotBelow({ring.bottom, col}));
        }
        for (int row = ring.top; row <= ring.bottom; ++row) {
            around.push_back(SlotLeft({row, ring.left}));
            around.push_back(SlotRight({row, ring.right}));
        }
        for (const LatticePos slot : around) walls.Set(slot, true);
        const int gaps = around.size() > 16 ? 2 : 1;
        for (int gap = 0; gap < gaps; ++gap) {
            walls.Set(around[static_cast<std::size_t>(random.Below(static_cast<int>(around.size())))], false);
        }
    }
}

// Walls taken away or added at random until the share asked for is met.
void FitWallCount(WallSet& walls, int count, SeededRandom& random) {
    // Whichever list is too long or too short, one slot a draw moves from it to the other.
    const auto moveFrom = [&walls, &random](std::vector<LatticePos>& from, bool wall) {
        const auto index = static_cast<std::size_t>(random.Below(static_cast<int>(from.size())));
        walls.Set(from[index], wall);
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    };
    std::vector<LatticePos> held = walls.Where(true);
    std::vector<LatticePos> open = walls.Where(false);
    for (auto wallCount = static_cast<int>(held.size()); wallCount > count; --wallCount) moveFrom(held, false);
    for (auto wallCount = static_cast<int>(held.size()); wallCount < count; ++wallCount) moveFrom(open, true);
}

}  // namespace

std::vector<LatticePos> InnerSlots(Dimensions dims) {
    std::vector<LatticePos> slots;
    for (int i = 1; i <= InteriorRows(dims); ++i) {
        for (int j = 1; j <= InteriorCols(dims); ++j) {
            if (j < InteriorCols(dims)) slots.push_back(SlotRight({i, j}));
            if (i < InteriorRows(dims)) slots.push_back(SlotBelow({i, j}));
        }
    }
    return slots;
}

std::vector<LatticePos> StyleWalls(LayoutStyle style, Dimensions dims, std::optional<int> wallPercent,
                                   SeededRandom& random) {
    WallSet walls(dims);
    assert(style != LayoutStyle::Any);
    switch (style) {
    case LayoutStyle::Any:
    case LayoutStyle::Scatter: wallPercent = wallPercent.value_or(ScatterPercent); break;
    case LayoutStyle::Maze:
        CarveMaze(walls, dims, random);
        // A tree of corridors gives the hero nowhere to turn; a few loops do.
        if (!wallPercent) FitWallCount(walls, static_cast<int>(walls.Where(true).size()) * 7 / 8, random);
        break;
    case LayoutStyle::Rooms: DivideRooms(walls, {1, 1, Rows(dims), Cols(dims)}, random); break;
    case LayoutStyle::Pillars: RaisePillars(walls, dims, random); break;
    case LayoutStyle::Hall: LayHallWalls(walls, dims, random); break;
    case LayoutStyle::Spiral: WindSpiral(walls, dims, random); break;
    }
    if (wallPercent) {
        const auto slotCount = static_cast<int>(InnerSlots(dims).size());
        FitWallCount(walls, (slotCount * *wallPercent + 50) / 100, random);
    }
    return walls.Where(true);
}

}  // namespace vg
