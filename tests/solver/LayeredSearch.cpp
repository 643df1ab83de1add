// The reference solver: a literal tree of nodes, ExpandLayer and FindPathToExit recursing over it.
#include "LayeredSearch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rules/Pursuit.h"

namespace vg::reference {

namespace {

// Grows a tree of game positions one layer at a time, then walks it with a rising depth limit to
// read off a shortest escape. The growth has to come first: it finds the exit cell, links the
// nodes and sets the depth that bounds the walk. Both phases take the child slots in enum order,
// so that order decides between escapes of equal length. A table of visited positions keeps the
// tree finite.
enum ChildSlot { ChildLeft, ChildRight, ChildUp, ChildDown, ChildPass, ChildSlotCount };

// depth is the number of moves from the root. Once a node is expanded, a null child means the move
// was blocked, got the hero caught or led to a position already entered.
struct SearchNode {
    int depth = 0;
    int heroRow = 0;
    int heroCol = 0;
    int monsterRow = 0;
    int monsterCol = 0;
    std::array<std::unique_ptr<SearchNode>, ChildSlotCount> children;
};

struct ChildMove {
    MoveCode code;
    int rowDelta;
    int colDelta;
};

// Indexed by ChildSlot, so the rows must keep the enum's order.
constexpr std::array<ChildMove, ChildSlotCount> ChildMoves = {{
    {MoveLeft, 0, -1},
    {MoveRight, 0, 1},
    {MoveUp, -1, 0},
    {MoveDown, 1, 0},
    {MovePass, 0, 0},
}};

LatticePos WallSlot(ChildSlot slot, Cell hero) {
    switch (slot) {
    case ChildLeft: return SlotLeft(hero);
    case ChildRight: return SlotRight(hero);
    case ChildUp: return SlotAbove(hero);
    default: return SlotBelow(hero);
    }
}

// Good for one Solve: the node count and the visited table are not reset, so a second call would
// start from used state.
class Layered {
public:
    Layered(const Lattice& board, Dimensions dims)
        : board_(board),
          dims_(dims),
          visitedStates_(static_cast<std::size_t>((dims.rowCount + 2) * (dims.colCount + 2) * (dims.rowCount + 2) *
                                                  (dims.colCount + 2))) {}

    LayeredOutcome Solve() {
        BuildSearchTree();
        const int limit = ExtractSolverPath();
        return {searchNodeCount_, searchDepth_, limit, path_};
    }

private:
    // Flattens four coordinates into one index, unique while rows stay below rowCount + 2 and
    // columns below colCount + 2. On a 3 by 3 board both factors are 5, and hero (1, 1) with
    // monster (1, 2) gives ((1 * 5 + 1) * 5 + 1) * 5 + 2 = 157 of 625.
    std::uint8_t& Visited(int heroRow, int heroCol, int monsterRow, int monsterCol) {
        const int rows = dims_.rowCount + 2;
        const int cols = dims_.colCount + 2;
        return visitedStates_[static_cast<std::size_t>(((heroRow * cols + heroCol) * rows + monsterRow) * cols +
                                                       monsterCol)];
    }

    bool OnExit(const SearchNode& node) const { return node.heroRow == exitRow_ && node.heroCol == exitCol_; }

    void BuildSearchTree() {
        // The starting position is not entered in the visited table, so it can return once as a
        // later node, for instance after a pass that leaves the monster in place.
        root_ = std::make_unique<SearchNode>();
        for (int row = 0; row < dims_.rowCount; ++row) {
            for (int col = 0; col < dims_.colCount; ++col) {
                const std::int32_t code = At(board_, Cell{row, col});
                if (code == CellHero) {
                    root_->heroRow = row;
                    root_->heroCol = col;
                }
                if (code == CellMonster) {
                    root_->monsterRow = row;
                    root_->monsterCol = col;
                }
                if (code == CellExit) {
                    exitRow_ = row;
                    exitCol_ = col;
                }
            }
        }
        int layer = 1;
        layerGrew_ = true;
        while (layerGrew_) {
            layerGrew_ = false;
            ExpandLayer(layer, *root_);
            ++layer;
        }
        // Counts the last layer too, the one that added nothing. If the root's only child is the
        // exit, layer 1 grows, layer 2 does not, the loop ends with layer at 3 and the depth is 2.
        searchDepth_ = layer - 1;
    }

    // Two attempts of the pursuit rule; nullopt when a step lands on the hero.
    std::optional<Cell> SimulateMonster(Cell hero, Cell monster) const {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (const auto next = PursuitStep(board_, hero, monster)) {
                monster = *next;
                if (monster == hero) return std::nullopt;
            }
        }
        return monster;
    }

    void ExpandLayer(int layer, SearchNode& node) {
        if (OnExit(node)) return;
        // Shallower nodes only hand the call down; nodes of depth layer - 1 get their children
        // below.
        if (node.depth != layer - 1) {
            for (auto& child : node.children) {
                if (child) ExpandLayer(layer, *child);
            }
            return;
        }
        ++searchNodeCount_;
        const Cell hero{node.heroRow, node.heroCol};
        const Cell monster{node.monsterRow, node.monsterCol};
        for (int slot = 0; slot < ChildSlotCount; ++slot) {
            const ChildMove& move = ChildMoves[static_cast<std::size_t>(slot)];
            const Cell target{hero.row + move.rowDelta, hero.col + move.colDelta};
            auto& link = node.children[static_cast<std::size_t>(slot)];
            if (slot != ChildPass) {
                if (At(board_, WallSlot(static_cast<ChildSlot>(slot), hero)) == SlotWall) continue;
                if (target == monster) continue;
                // Stepping on the exit ends the game before the monster replies. Its coordinates
                // stay 0 in this node, and nothing reads them because OnExit stops the expansion
                // first.
                if (target.row == exitRow_ && target.col == exitCol_) {
                    link = std::make_unique<SearchNode>();
                    link->depth = layer;
                    link->heroRow = target.row;
                    link->heroCol = target.col;
                    layerGrew_ = true;
                    continue;
                }
            }
            const auto reply = SimulateMonster(target, monster);
            if (!reply) continue;
            // The key is the position after the monster's reply. Layers grow in order, so the
            // first node to claim a position is a shallowest one, and dropping later ones loses no
            // shorter escape.
            std::uint8_t& visited = Visited(target.row, target.col, reply->row, reply->col);
            if (visited != 0) continue;
            visited = 1;
            link = std::make_unique<SearchNode>(SearchNode{layer, target.row, target.col, reply->row, reply->col, {}});
            layerGrew_ = true;
        }
    }

    // With no exit in the tree every limit fails and the result is searchDepth_ + 1, so 6 for a
    // depth of 5.
    int ExtractSolverPath() {
        path_.ClearMoves();
        int limit = 0;
        while (!FindPathToExit(limit, *root_) && limit <= searchDepth_) ++limit;
        return limit;
    }

    // path_ holds the moves from the root to this node; a failed branch takes its move back, a
    // successful one leaves it. The exit test comes before the limit test, so an exit exactly at
    // the limit is found.
    bool FindPathToExit(int limit, const SearchNode& node) {
        if (OnExit(node)) return true;
        if (node.depth == limit) return false;
        for (int slot = 0; slot < ChildSlotCount; ++slot) {
            const auto& child = node.children[static_cast<std::size_t>(slot)];
            if (!child) continue;
            path_.AppendMove(ChildMoves[static_cast<std::size_t>(slot)].code);
            if (FindPathToExit(limit, *child)) return true;
            path_.RemoveLastMove();
        }
        return false;
    }

    const Lattice& board_;
    const Dimensions dims_;
    std::vector<std::uint8_t> visitedStates_;
    std::unique_ptr<SearchNode> root_;
    int searchNodeCount_ = 0;
    int searchDepth_ = 0;
    bool layerGrew_ = false;
    int exitRow_ = 0;
    int exitCol_ = 0;
    MoveList path_;
};

}  // namespace

LayeredOutcome LayeredSearch(const Lattice& board, Dimensions dims) { return Layered(board, dims).Solve(); }

}  // namespace vg::reference
