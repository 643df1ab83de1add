// A labyrinth under construction: inner walls, the two pieces and the exit, changed one at a time.
#pragma once

#include <vector>

#include "levels/SeededRandom.h"
#include "model/Boards.h"

namespace vg {

// How walls move: anywhere, or mostly to a slot next to where they stood, which keeps the look of
// the family a layout started from.
enum class WallMoves { Anywhere, MostlyNearby };

class LevelLayout {
public:
    // The walls given, then the hero, the monster and the exit at random; the interior needs at least
    // two cells.
    LevelLayout(Dimensions dims, std::vector<LatticePos> walls, WallMoves wallMoves, SeededRandom& random);

    // The slots between two interior cells; the boundary walls are not among them.
    static int InnerSlotCount(Dimensions dims);

    // One random change: a wall moved to an open slot, the hero or the monster moved, or the exit moved.
    void Mutate(SeededRandom& random);

    // The board as the game holds it after reading a file: closed boundary with the exit's gap open,
    // the exit on the ring, the hero and the monster in the interior, posts 0.
    Lattice Board() const;

    Dimensions Dims() const { return dims_; }
    Cell Hero() const { return hero_; }
    Cell Exit() const { return exit_; }

private:
    Cell RandomInteriorCell(SeededRandom& random) const;
    Cell RandomInteriorCellBesides(Cell other, SeededRandom& random) const;
    Cell RandomRingCell(SeededRandom& random) const;
    Cell MovedPiece(Cell piece, Cell other, SeededRandom& random) const;
    void MoveWall(SeededRandom& random);
    bool MoveWallNearby(SeededRandom& random);

    Dimensions dims_;
    WallMoves wallMoves_;
    std::vector<LatticePos> walls_;
    std::vector<LatticePos> openings_;
    Cell hero_;
    Cell monster_;
    Cell exit_;
};

}  // namespace vg
