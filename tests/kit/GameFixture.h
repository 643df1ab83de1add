// Shared by the core suites: a started game on a recording window, and labyrinths given as file text.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DrivenGame.h"
#include "GameSnapshot.h"
#include "Lines.h"
#include "RecordingFront.h"
#include "ScratchDir.h"
#include "WorkedExample.h"
#include "files/LabyrinthText.h"
#include "model/Boards.h"
#include "session/Game.h"

namespace vg::test {

// A whole file from its lattice drawing (lattice rows 2 to 2R-2) and what follows it.
inline std::string DrawnFile(const std::vector<std::string>& lattice,
                             const std::vector<std::string>& tail = {"nosol"}) {
    std::vector<std::string> lines{"Ver 1.0", std::to_string((lattice.size() - 1) / 2),
                                   std::to_string((lattice.front().size() - 1) / 2)};
    lines.insert(lines.end(), lattice.begin(), lattice.end());
    lines.insert(lines.end(), tail.begin(), tail.end());
    return JoinLines(lines);
}

// A labyrinth put together in code: closed boundary walls, then pieces, inner walls and the exit gap.
class Drawing {
public:
    explicit Drawing(int interiorRows = 5, int interiorCols = 5) : dims_{interiorRows + 2, interiorCols + 2} {
        BuildEmptyLabyrinth(board_, dims_);
    }
    Drawing& Hero(Cell cell) { return Put(cell, CellHero); }
    Drawing& Monster(Cell cell) { return Put(cell, CellMonster); }
    Drawing& Wall(LatticePos slot) {
        At(board_, slot) = SlotWall;
        return *this;
    }
    // Opens the boundary wall in front of a ring cell; the reader puts the exit there.
    Drawing& Exit(Cell ring) {
        At(board_, GapOf(dims_, ring)) = SlotOpen;
        return *this;
    }
    std::string Text(const MoveList* solution = nullptr) const { return FormatLabyrinth(board_, dims_, solution); }

private:
    Drawing& Put(Cell cell, CellCode code) {
        At(board_, cell) = code;
        return *this;
    }
    Dimensions dims_;
    Lattice board_{};
};

// The used extent of a board, with every position beyond it 0, for comparing boards of one size.
inline Lattice UsedExtent(const Lattice& board, Dimensions dims) {
    Lattice extent{};
    CopyUsedExtent(board, extent, dims);
    return extent;
}

// A client pixel of the window: cell (i, j) covers x = 20j+1 to 20j+20 and y = 20i+1 to 20i+20.
struct Pixel {
    int x;
    int y;
};
// The pixel at offsets (u, v) from the top-left pixel of a cell's picture.
inline Pixel PixelIn(Cell cell, int u, int v) { return {20 * cell.col + 1 + u, 20 * cell.row + 1 + v}; }

// Names parameterised tests after their cases, which carry a `name`.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };

inline MoveList MovesOf(std::string_view letters) {
    MoveList moves;
    for (const char letter : letters) moves.AppendMove(*MoveFromLetter(letter));
    return moves;
}

// A started game whose start-up lines have been taken from the recording front end.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        game.Start();
        window.Take();
    }

    // Writes the text into the scratch folder and reads it as the Open command does.
    std::string Load(const std::string& text, const std::string& name = "board.lbr") {
        const std::string path = dir.Write(name, text);
        EXPECT_TRUE(game.LoadLabyrinth(path).Has<LabyrinthBegun>());
        window.Take();
        return path;
    }
    void Keys(std::initializer_list<Key> keys) {
        for (const Key key : keys) game.FormKeyDown(key);
    }
    void Steps(std::string_view letters) {
        for (const MoveCode code : MovesOf(letters)) game.HeroStep(code);
    }
    std::int32_t CellAt(Cell cell) const { return At(game.Play().Board(), cell); }

    RecordingFront window;
    DrivenGame game{window};
    ScratchDir dir;
};

}  // namespace vg::test
