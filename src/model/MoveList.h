// A list of hero moves: the move history, the recorded solution and the solver path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

enum MoveCode : std::int32_t { MoveUp = 0, MoveDown = 1, MoveLeft = 2, MoveRight = 3, MovePass = 4 };

// The letter a move is written as in labyrinth files, and back; nullopt for any other letter.
char MoveLetter(MoveCode code);
std::optional<MoveCode> MoveFromLetter(char letter);

class MoveList {
public:
    void AppendMove(MoveCode code) { moves_.push_back(code); }
    void RemoveLastMove() {
        if (!moves_.empty()) moves_.pop_back();
    }
    void ClearMoves() { moves_.clear(); }
    int CountMoves() const { return static_cast<int>(moves_.size()); }

    auto begin() const { return moves_.begin(); }
    auto end() const { return moves_.end(); }
    MoveCode operator[](int index) const { return moves_[static_cast<std::size_t>(index)]; }

    std::string Letters() const;

    friend bool operator==(const MoveList&, const MoveList&) = default;

private:
    std::vector<MoveCode> moves_;
};

}  // namespace vg
