// The three stars a labyrinth gives: escaped, escaped in the fewest moves there are, escaped without help.
#pragma once

#include <optional>

namespace vg {

struct Stars {
    bool escaped = false;
    bool shortest = false;  // in as few moves as the solver's shortest escape
    bool unhelped = false;  // with no hint, no escape from here and no solution shown since the labyrinth was opened

    int Count() const { return int{escaped} + int{shortest} + int{unhelped}; }
    // Each star either side has won: how two records, or a record and a new escape, join.
    Stars With(Stars other) const {
        return {escaped || other.escaped, shortest || other.shortest, unhelped || other.unhelped};
    }
    // The stars this one has and `before` had not.
    Stars Beyond(Stars before) const {
        return {escaped && !before.escaped, shortest && !before.shortest, unhelped && !before.unhelped};
    }
    friend bool operator==(const Stars&, const Stars&) = default;
};

// Stored as one number, a bit a star, so that the file stays one short line a labyrinth.
int StarBits(Stars stars);
// nullopt for what no version wrote: a negative number or one beyond the three bits.
std::optional<Stars> StarsFromBits(long long bits);

// What an escape of `moves` wins, the shortest escape being `shortest` moves when known.
Stars StarsOfEscape(int moves, std::optional<int> shortest, bool helped);

}  // namespace vg
