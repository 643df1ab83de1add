// Shared by the core suites: a started game on a recording window, and labyrinths given as file text.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RecordingWindow.h"
#include "ScratchDir.h"
#include "files/LabyrinthText.h"
#include "rules/Game.h"

namespace vg::test {

inline const std::string WorkedExamplePath = std::string(VG_TEST_DATA) + "/worked-example.lbr";

// Lines joined as the game writes them, each ending with CR LF.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A whole file from its lattice drawing (lattice rows 2 to 2R-2) and what follows it.
inline std::string DrawnFile(const std::vector<std::string>& lattice, const std::vector<std::string>& tail = {"nosol"}) {
    std::vector<std::string> lines{"Ver 1.0", std::to_string((lattice.size() - 1) / 2),
                                   std::to_string((lattice.front().size() - 1) / 2)};
    lines.insert(lines.end(), lattice.begin(), lattice.end());
    lines.insert(lines.end(), tail.begin(), tail.end());
    return CrLfLines(lines);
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
        At(board_, GapOf(ring)) = SlotOpen;
        return *this;
    }
    LatticePos GapOf(Cell ring) const {
        if (ring.row == 0) return SlotBelow(ring);
        if (ring.row == dims_.rowCount - 1) return SlotAbove(ring);
        if (ring.col == 0) return SlotRight(ring);
        return SlotLeft(ring);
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

// Everything a command may change, for "nothing changed" checks.
struct GameState {
    Dimensions dims;
    Lattice play;
    Lattice stored;
    GameMode mode;
    std::string history;
    std::string solution;
    bool hasSolution;
    int solutionLength;
    bool labyrinthStored;
    FileSource fileSource;
    std::string fileName;
    EditTool tool;
    friend bool operator==(const GameState&, const GameState&) = default;
    friend void PrintTo(const GameState& s, std::ostream* out) {
        *out << s.dims.rowCount << "x" << s.dims.colCount << " mode " << s.mode << " history '" << s.history
             << "' solution '" << s.solution << "' has " << s.hasSolution << " length " << s.solutionLength
             << " stored " << s.labyrinthStored << " source " << s.fileSource << " file '" << s.fileName << "'";
    }
};

inline GameState StateOf(const Game& game) {
    return {game.Dims(),          game.PlayBoard(),          game.StoredBoard(),     game.Mode(),
            game.History().Letters(), game.Solution().Letters(), game.HasSolution(),  game.SolutionLength(),
            game.LabyrinthStored(), game.CurrentFileSource(),  game.CurrentFileName(), game.Tool()};
}

// A started game whose start-up calls have been taken from the window.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        game.Start();
        window.Take();
    }

    // Writes the text into the scratch folder and reads it as the Open command does.
    std::string Load(const std::string& text, const std::string& name = "board.lbr") {
        const std::string path = dir.Write(name, text);
        EXPECT_TRUE(game.LoadLabyrinth(path));
        window.Take();
        return path;
    }
    void Keys(std::initializer_list<Key> keys) {
        for (const Key key : keys) game.FormKeyDown(key);
    }
    void Steps(std::string_view letters) {
        for (const MoveCode code : MovesOf(letters)) game.HeroStep(code, ReplayLive);
    }
    std::int32_t CellAt(Cell cell) const { return At(game.PlayBoard(), cell); }

    RecordingWindow window;
    Game game{window};
    ScratchDir dir;
};

}  // namespace vg::test
