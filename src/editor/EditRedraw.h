// A cell or a wall slot that an edit has just written, to be drawn again before the next write.
#pragma once

#include <functional>
#include <variant>

#include "model/Lattice.h"

namespace vg {

using EditRedraw = std::variant<Cell, LatticePos>;
using RedrawEdit = std::function<void(const EditRedraw&)>;

inline std::int32_t& At(Lattice& lattice, const EditRedraw& where) {
    return std::visit([&lattice](const auto& pos) -> std::int32_t& { return At(lattice, pos); }, where);
}

}  // namespace vg
