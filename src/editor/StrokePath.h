// The line of wall slots a drag follows: one row or column line of the board, chosen from the drag's first pixels
// and left only for a turn, so that a hand's wobble never reaches the lines that cross it.
#pragma once

#include <optional>
#include <vector>

#include "model/Lattice.h"

namespace vg {

enum class LineDirection { Horizontal, Vertical };

class StrokePath {
public:
    // The pixels the pointer must move away from the press, more along one axis than the other, before the
    // stroke takes the row or the column line nearest the press.
    static constexpr int LockDistance = 6;

    StrokePath(int pressX, int pressY);

    struct Advance {
        bool setOff = false;             // this move gave the stroke its first line
        std::vector<LatticePos> passed;  // the slots of the line passed, in order, off the board included
    };
    // The pointer moved on to (x, y). Every pixel of the way counts, so that a fast drag misses no slot.
    Advance MoveTo(int x, int y);

private:
    struct Line {
        LineDirection direction;
        int index;  // line k runs between pixels 20k and 20k+1
        int along;  // the pixel along the line the stroke has reached
    };

    void Follow(int x, int y, Advance& advance);
    void SetOff(LineDirection direction, int index, int from, Advance& advance);
    void WalkTo(int along, Advance& advance);
    void Pass(Advance& advance) const;

    int pressX_;
    int pressY_;
    int x_;
    int y_;
    std::optional<Line> line_;
};

}  // namespace vg
