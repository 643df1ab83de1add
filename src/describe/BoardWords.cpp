// A caught hero stands under the monster and an escaped one on the exit: neither is missing, so neither is told as
// "No hero.".
#include "describe/BoardWords.h"

#include <array>
#include <optional>
#include <vector>

#include "model/PieceScans.h"

namespace vg {

namespace {

using Number = std::int64_t;

// Joins whole sentences into one message, in the order given. The sentences travel as its parts,
// and it has no arguments of its own.
Message Sentences(std::vector<Message> sentences) { return Message{MessageId::Sentences, {}, std::move(sentences)}; }

// Tells the side of the rim and the place along it; the same single number serves all four sides.
Message ExitWords(const std::optional<ExitPlace>& exit) {
    if (!exit) return Say(MessageId::NoExit);
    const std::vector<MessageArg> along{Number{exit->along}};
    switch (exit->side) {
    case RimSide::Top: return Say(MessageId::ExitOnTop, along);
    case RimSide::Bottom: return Say(MessageId::ExitOnBottom, along);
    case RimSide::Left: return Say(MessageId::ExitOnLeft, along);
    case RimSide::Right: return Say(MessageId::ExitOnRight, along);
    }
    // Reached only by a value that is none of the four sides; it is then told as no exit.
    return Say(MessageId::NoExit);
}

// In Dead-end and Exit modes the sentence tells the hero's fate, which DescribeBoard relies on
// when it leaves out "No hero.".
Message ModeWords(GameMode mode) {
    switch (mode) {
    case ModePlay: return Say(MessageId::InPlayMode);
    case ModeEdit: return Say(MessageId::InEditMode);
    case ModeDeadEnd: return Say(MessageId::HeroIsCaught);
    case ModeExit: return Say(MessageId::HeroHasEscaped);
    }
    return Say(MessageId::InPlayMode);
}

// The sides of a cell, in WalkingMoves' order (up, down, left, right), by the words of a step's direction.
constexpr std::array<MessageId, 4> SideNames{MessageId::SideUp, MessageId::SideDown, MessageId::SideLeft,
                                             MessageId::SideRight};

// Gathers walls, exit and monster separately, so the sentences come in that order whichever side
// each is on. With walls above and to the right and the exit to the left, the result is one
// sentence naming up and right, then one for the exit.
std::vector<Message> WallsAround(const Lattice& board, Cell cell) {
    const Surroundings around = SurroundingsOf(board, cell);
    std::vector<Message> walls;
    std::optional<Message> exit;
    std::optional<Message> monster;
    // The index serves both arrays, so SurroundingsOf must give the sides in the order of
    // SideNames.
    for (std::size_t side = 0; side < SideNames.size(); ++side) {
        // Each side counts as one thing only. A side with the exit or the monster is not among the
        // walls, so four walls mean that neither is beside the cell.
        switch (around[side]) {
        case Beyond::Wall: walls.push_back(Say(SideNames[side])); break;
        case Beyond::Exit: exit = Message{MessageId::ExitToThe, {}, {Say(SideNames[side])}}; break;
        case Beyond::Monster: monster = Message{MessageId::MonsterNextTo, {}, {Say(SideNames[side])}}; break;
        case Beyond::Open: break;
        }
    }
    std::vector<Message> said;
    if (walls.empty()) {
        said.push_back(Say(MessageId::NoWallsAround));
    } else if (walls.size() == SideNames.size()) {
        said.push_back(Say(MessageId::WallsOnEverySide));
    } else {
        // One wall and several walls have messages of their own, so that each language can word
        // singular and plural. The sides are passed as parts, in the order of SideNames.
        said.push_back(Message{walls.size() == 1 ? MessageId::WallToThe : MessageId::WallsToThe, {}, walls});
    }
    if (exit) said.push_back(*exit);
    if (monster) said.push_back(*monster);
    return said;
}

}  // namespace

// The two pieces are treated differently: a missing monster gets a sentence, while a missing hero
// is passed over in silence. Whether his absence is worth telling depends on the mode, which is
// not known here, so DescribeBoard decides it.
Message PiecePlaces(const PositionFacts& facts) {
    std::vector<Message> places;
    if (facts.hero) places.push_back(Say(MessageId::HeroAt, {Number{facts.hero->row}, Number{facts.hero->col}}));
    places.push_back(facts.monster ? Say(MessageId::MonsterAt, {Number{facts.monster->row}, Number{facts.monster->col}})
                                   : Say(MessageId::NoMonster));
    return Sentences(std::move(places));
}

Message DescribeBoard(const PlayState& play) {
    const PositionFacts facts = DescribePosition(play.Board(), play.Dims());
    std::vector<Message> said{Say(MessageId::BoardSize, {Number{facts.rows}, Number{facts.cols}}),
                              ModeWords(play.Mode())};
    // In these two modes ModeWords has already said that the hero is caught or has escaped.
    const bool heroGone = play.Mode() == ModeDeadEnd || play.Mode() == ModeExit;
    if (!facts.hero && !heroGone) said.push_back(Say(MessageId::NoHero));
    said.push_back(PiecePlaces(facts));
    said.push_back(ExitWords(facts.exit));
    return Sentences(std::move(said));
}

// The order of the tests matters. An escaped hero stands on the exit, where the interior scan
// would miss him, and a caught one is hidden under the monster; both must be dealt with before a
// missing hero is told as "No hero.".
Message WallsAroundHero(const PlayState& play) {
    if (play.Mode() == ModeExit) return Say(MessageId::HeroHasEscaped);
    const Pieces pieces = FindPieces(play.Board(), play.Dims(), ScanArea::Interior);
    if (play.Mode() == ModeDeadEnd && pieces.monster) {
        // The monster stands where it caught the hero, so its cell is the one whose walls are
        // told.
        const Cell caught = *pieces.monster;
        std::vector<Message> said{Say(MessageId::CaughtAt, {Number{caught.row}, Number{caught.col}})};
        for (Message& walls : WallsAround(play.Board(), caught)) said.push_back(std::move(walls));
        return Sentences(std::move(said));
    }
    if (!pieces.hero) return Say(MessageId::NoHero);
    return Sentences(WallsAround(play.Board(), *pieces.hero));
}

// Words a single cell, whatever stands in it: first its walls, then the piece or exit in it, then
// an exit beside it. Unlike WallsAround it uses the cell's own wordings and does not mention a
// monster next to the cell.
Message DescribeCell(const PlayState& play, Cell cell) {
    const Lattice& board = play.Board();
    std::vector<Message> walls;
    std::optional<Message> exit;
    const Surroundings around = SurroundingsOf(board, cell);
    for (std::size_t side = 0; side < SideNames.size(); ++side) {
        if (around[side] == Beyond::Wall) walls.push_back(Say(SideNames[side]));
        if (around[side] == Beyond::Exit) exit = Message{MessageId::CellExitBeside, {}, {Say(SideNames[side])}};
    }
    std::vector<Message> said;
    if (walls.empty()) {
        said.push_back(Say(MessageId::CellNoWalls));
    } else if (walls.size() == SideNames.size()) {
        said.push_back(Say(MessageId::CellWallsEverySide));
    } else {
        said.push_back(Message{walls.size() == 1 ? MessageId::CellWall : MessageId::CellWalls, {}, walls});
    }
    switch (At(board, cell)) {
    case CellHero: said.push_back(Say(MessageId::CellHeroHere)); break;
    case CellMonster:
        // After a catch the monster's cell is also the hero's, so the sentence tells of the catch
        // instead of the monster alone.
        said.push_back(Say(play.Mode() == ModeDeadEnd ? MessageId::CellCaughtHere : MessageId::CellMonsterHere));
        break;
    case CellExit: said.push_back(Say(MessageId::CellExitHere)); break;
    default: break;
    }
    if (exit) said.push_back(*exit);
    // The row and column are arguments of the outer message, and the sentences about the cell are
    // its parts.
    return Message{MessageId::CellAt, {Number{cell.row}, Number{cell.col}}, std::move(said)};
}

// Turns the cell a hint leads to into a direction from the hero's cell. Rows grow downwards and
// columns to the right: from row 3, column 4, the cell at row 3, column 3 gives left. The hero's
// own cell means staying, and so does a board without a hero in the interior.
Message HintWords(const PlayState& play, Cell cell) {
    const auto hero = FindLast(play.Board(), play.Dims(), CellHero, ScanArea::Interior);
    if (!hero || *hero == cell) return Say(MessageId::HintStay);
    // Rows are compared before columns, so the column decides only when both cells are in the same
    // row. The last line can take "not left" as right because equal cells have already returned.
    if (cell.row < hero->row) return Say(MessageId::HintUp);
    if (cell.row > hero->row) return Say(MessageId::HintDown);
    return Say(cell.col < hero->col ? MessageId::HintLeft : MessageId::HintRight);
}

}  // namespace vg
