// The yardstick for vantor-cli rate's whole-process time: the simplest breadth-first analysis of a labyrinth.
//
// lean-analysis FILE prints the figures rate starts with (escape, escapes, positions, no-escape) from one
// search forward and one backward over plain vectors, the walls read once into each cell's open sides and
// the pursuit written out again: what a first prototype does. It is a measurement only; the game never runs it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <variant>
#include <vector>

#include "analysis/PuzzleFigures.h"
#include "files/FileIO.h"
#include "files/LabyrinthText.h"
#include "model/PieceScans.h"

namespace vg::bench {
namespace {

constexpr std::int32_t None = -1;
constexpr std::int32_t Exit = -2;
constexpr std::array<MoveCode, 5> AllMoves{MoveLeft, MoveRight, MoveUp, MoveDown, MovePass};

// Cells by number (row by row); each with its open sides, read once from the walls.
struct Board {
    Dimensions dims;
    int cells;
    int exit;
    std::vector<unsigned> open;  // a bit by MoveCode for each side without a wall
    std::vector<int> row;
    std::vector<int> col;

    Board(const Lattice& walls, Dimensions size, Cell exitCell)
        : dims(size),
          cells(size.rowCount * size.colCount),
          exit(Number(exitCell)),
          open(cells),
          row(cells),
          col(cells) {
        for (int cell = 0; cell < cells; ++cell) {
            const Cell at{cell / dims.colCount, cell % dims.colCount};
            row[cell] = at.row;
            col[cell] = at.col;
            for (const MoveCode code : WalkingMoves) {
                if (IsOnGrid(dims, Neighbour(at, code)) && At(walls, DirectionOf(code).slot(at)) == SlotOpen)
                    open[cell] |= 1u << code;
            }
        }
    }
    int Number(Cell cell) const { return cell.row * dims.colCount + cell.col; }
    int Step(int cell, MoveCode code) const {
        return cell + DirectionOf(code).rowStep * dims.colCount + DirectionOf(code).colStep;
    }
    bool Opens(int cell, MoveCode code) const { return (open[cell] & (1u << code)) != 0; }

    // The monster's greedy step: the columns first, then the rows; itself when both are walled.
    int Pursue(int hero, int monster) const {
        if (col[hero] > col[monster] && Opens(monster, MoveRight)) return monster + 1;
        if (col[hero] < col[monster] && Opens(monster, MoveLeft)) return monster - 1;
        if (row[hero] > row[monster] && Opens(monster, MoveDown)) return monster + dims.colCount;
        if (row[hero] < row[monster] && Opens(monster, MoveUp)) return monster - dims.colCount;
        return monster;
    }

    // The position a move leads to, None when it leads to no position, Exit onto the exit.
    std::int32_t Move(int hero, int monster, MoveCode code) const {
        int to = hero;
        if (code != MovePass) {
            if (!Opens(hero, code)) return None;
            to = Step(hero, code);
            if (to == monster) return None;
            if (to == exit) return Exit;
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            monster = Pursue(to, monster);
            if (monster == to) return None;
        }
        return monster * cells + to;
    }
};

void Analyse(const LabyrinthFile& file) {
    const Board board(file.board, file.dims, *FindLast(file.board, file.dims, CellExit, ScanArea::WholeGrid));
    const int hero = board.Number(*FindLast(file.board, file.dims, CellHero, ScanArea::WholeGrid));
    const int monster = board.Number(*FindLast(file.board, file.dims, CellMonster, ScanArea::WholeGrid));
    const int cells = board.cells;

    // Forward: every reachable position, with the positions its moves lead to.
    // By state, the position's number plus one, 0 for a state not met: zeroed pages from the system, touched only
    // where positions are.
    const std::unique_ptr<std::int32_t[], decltype(&std::free)> number(
        static_cast<std::int32_t*>(std::calloc(static_cast<std::size_t>(cells) * cells, sizeof(std::int32_t))),
        &std::free);
    std::vector<std::int32_t> states;
    std::vector<std::array<std::int32_t, 5>> next;
    number[static_cast<std::size_t>(monster * cells + hero)] = 1;
    states.push_back(monster * cells + hero);
    for (std::size_t head = 0; head < states.size(); ++head) {
        const int h = states[head] % cells;
        const int m = states[head] / cells;
        std::array<std::int32_t, 5> moves{};
        for (std::size_t i = 0; i < AllMoves.size(); ++i) {
            const std::int32_t to = board.Move(h, m, AllMoves[i]);
            if (to >= 0 && number[static_cast<std::size_t>(to)] == 0) {
                number[static_cast<std::size_t>(to)] = static_cast<std::int32_t>(states.size()) + 1;
                states.push_back(to);
            }
            moves[i] = to >= 0 ? number[static_cast<std::size_t>(to)] - 1 : to;
        }
        next.push_back(moves);
    }

    // Backward: the moves turned round into one block of lists, then distances and shortest escapes from the exit.
    const std::size_t size = states.size();
    std::vector<std::int32_t> firstBefore(size + 1, 0);
    for (const auto& moves : next) {
        for (const std::int32_t to : moves) {
            if (to >= 0) ++firstBefore[static_cast<std::size_t>(to) + 1];
        }
    }
    for (std::size_t p = 1; p <= size; ++p) firstBefore[p] += firstBefore[p - 1];
    std::vector<std::int32_t> before(static_cast<std::size_t>(firstBefore[size]));
    std::vector<std::int32_t> filled(firstBefore.begin(), firstBefore.end() - 1);
    for (std::size_t p = 0; p < size; ++p) {
        for (const std::int32_t to : next[p]) {
            if (to >= 0)
                before[static_cast<std::size_t>(filled[static_cast<std::size_t>(to)]++)] = static_cast<std::int32_t>(p);
        }
    }
    std::vector<std::int32_t> distance(size, None);
    std::vector<std::uint64_t> ways(size, 0);
    std::vector<std::int32_t> queue;
    for (std::size_t p = 0; p < size; ++p) {
        if (std::find(next[p].begin(), next[p].end(), Exit) != next[p].end()) {
            distance[p] = 1;
            ways[p] = 1;
            queue.push_back(static_cast<std::int32_t>(p));
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const auto p = static_cast<std::size_t>(queue[head]);
        for (std::int32_t i = firstBefore[p]; i < firstBefore[p + 1]; ++i) {
            const std::int32_t b = before[static_cast<std::size_t>(i)];
            const auto q = static_cast<std::size_t>(b);
            if (distance[q] == None) {
                distance[q] = distance[p] + 1;
                queue.push_back(b);
            }
            if (distance[q] == distance[p] + 1) ways[q] = std::min(EscapeCountCap, ways[q] + ways[p]);
        }
    }

    const auto lost = std::count(distance.begin(), distance.end(), None);
    std::cout << "escape: ";
    if (distance[0] == None)
        std::cout << "none";
    else
        std::cout << distance[0];
    std::cout << "\nescapes: " << ways[0] << "\npositions: " << size
              << "\nno-escape: " << (1000 * lost + size / 2) / size << " permille\n";
}

}  // namespace
}  // namespace vg::bench

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const auto text = vg::ReadWholeFile(argv[i]);
        auto parsed = vg::ParseLabyrinth(text.value_or(""));
        const auto* file = std::get_if<vg::LabyrinthFile>(&parsed);
        if (file == nullptr) {
            std::cerr << argv[i] << ": not a labyrinth\n";
            return EXIT_FAILURE;
        }
        vg::bench::Analyse(*file);
    }
    return EXIT_SUCCESS;
}
