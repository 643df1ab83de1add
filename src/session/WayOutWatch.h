// The warning after a move that loses the way out: once for each line of play that enters the lost positions.
#pragma once

#include <memory>
#include <optional>

#include "analysis/LostPositions.h"
#include "model/Boards.h"
#include "texts/Message.h"

namespace vg {

// Whether a move into a position with no escape is warned of.
enum class WayOutWarning { Off, On };

class WayOutWatch {
public:
    void Choose(WayOutWarning warning) { warning_ = warning; }
    WayOutWarning Chosen() const { return warning_; }

    // The lost positions of the labyrinth whose stored board is `stored`; they count only while it is the one played.
    void Know(const Lattice& stored, Dimensions dims, std::shared_ptr<const LostPositions> lost);
    // Whether the warning is on and has no lost positions for the labyrinth whose stored board is `stored`.
    bool Needs(const Lattice& stored, Dimensions dims) const;

    // After a move of the player's to the position on `board`: the warning, when it is the first lost position since
    // the line was last winning. None while the lost positions are not known yet: the move never waits for them.
    std::optional<Message> AfterMove(const Lattice& stored, const Lattice& board, Dimensions dims);
    // After the position changed otherwise (a move taken back, a restart, a game taken up): a winning position begins a
    // new line, which a lost position then warns of again.
    void AfterChange(const Lattice& stored, const Lattice& board, Dimensions dims);
    // A labyrinth begun: its first lost position is warned of.
    void Begin() { warned_ = false; }

private:
    bool Knows(const Lattice& stored, Dimensions dims) const;
    // Whether the position on `board` is lost; none when that is not known.
    std::optional<bool> LostAt(const Lattice& stored, const Lattice& board, Dimensions dims) const;

    WayOutWarning warning_ = WayOutWarning::Off;
    std::shared_ptr<const LostPositions> lost_;
    Lattice board_{};
    Dimensions dims_{0, 0};
    bool warned_ = false;
};

}  // namespace vg
