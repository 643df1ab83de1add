// The key fingerprints the file text of the labyrinth without a solution, so that it follows the saved form exactly.
#include "files/LabyrinthKey.h"

#include "files/Fingerprint.h"
#include "files/LabyrinthText.h"

namespace vg {

std::string LabyrinthKey(const Lattice& stored, Dimensions dims) {
    return Fingerprint(FormatLabyrinth(stored, dims, nullptr));
}

}  // namespace vg
