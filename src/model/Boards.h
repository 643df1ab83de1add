// The play board and the stored board, which share one pair of dimensions.
#pragma once

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

// Copies the used extent of a lattice of the given dimensions; positions beyond it are left alone.
void CopyUsedExtent(const Lattice& from, Lattice& to, Dimensions dims);
bool SameUsedExtent(const Lattice& a, const Lattice& b, Dimensions dims);

// Clears the whole lattice and closes the boundary walls around the interior.
void BuildEmptyLabyrinth(Lattice& lattice, Dimensions dims);

struct Boards {
    Lattice play{};
    Lattice stored{};
    Dimensions dims;

    void CommitBoard() { CopyUsedExtent(play, stored, dims); }
    void RestoreBoard() { CopyUsedExtent(stored, play, dims); }
    bool PlayDiffersFromStored() const { return !SameUsedExtent(play, stored, dims); }
};

}  // namespace vg
