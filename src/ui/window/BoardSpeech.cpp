// The news is worked out from the board before and after a command, as the journey tells the end of a game: the
// game itself says nothing of it. Events go out even when the words repeat (a second step into the same wall).
#include "window/BoardSpeech.h"

#include <QAccessible>
#include <QStringList>
#include <array>
#include <utility>

#include "model/PieceScans.h"

namespace vg::ui {

namespace {

// The sides of a cell in compass order, each with its place in WalkingMoves' order (up, down, left, right).
struct Side {
    std::size_t walking;
    const char* name;
};
constexpr std::array<Side, 4> CompassSides{{
    //: A side of the hero's cell, after "to the" ("Walls to the north and east.")
    {0, QT_TRANSLATE_NOOP("vg::ui::BoardSpeech", "north")},
    //: A side of the hero's cell, after "to the"
    {3, QT_TRANSLATE_NOOP("vg::ui::BoardSpeech", "east")},
    //: A side of the hero's cell, after "to the"
    {1, QT_TRANSLATE_NOOP("vg::ui::BoardSpeech", "south")},
    //: A side of the hero's cell, after "to the"
    {2, QT_TRANSLATE_NOOP("vg::ui::BoardSpeech", "west")},
}};

std::optional<Cell> Hero(const Game& game) {
    return FindLast(game.Play().Board(), game.Play().Dims(), CellHero, ScanArea::Interior);
}

QString Joined(const QStringList& sentences) {
    QStringList said = sentences;
    said.removeAll(QString());
    return said.join(QLatin1Char(' '));
}

}  // namespace

BoardSpeech::BoardSpeech(QWidget& canvas, const Game& game, std::function<QString()> note)
    : canvas_(canvas), game_(game), note_(std::move(note)) {}

BoardSpeech::Snapshot BoardSpeech::Take() const {
    const PlayState& play = game_.Play();
    return {DescribePosition(play.Board(), play.Dims()), play.Mode(), play.History().CountMoves(), note_()};
}

void BoardSpeech::Begin() {
    canvas_.setAccessibleDescription(Description());
    Say(Description());
}

void BoardSpeech::Before(Input input) {
    input_ = input;
    before_ = Take();
    intended_.reset();
    added_.clear();
}

void BoardSpeech::Add(const QString& text) { added_ = Joined({added_, text}); }

void BoardSpeech::After() {
    const Snapshot now = Take();
    const QString note = now.note != before_.note ? now.note : QString();
    const QString news = Joined({Outcome(now), std::exchange(added_, {}), note});
    intended_.reset();
    const QString description = Description();
    if (canvas_.accessibleDescription() != description) {
        canvas_.setAccessibleDescription(description);
        Send(QAccessible::DescriptionChanged);
    }
    if (!news.isEmpty()) Say(news);
}

void BoardSpeech::Say(const QString& news) {
    canvas_.setAccessibleName(news);
    Send(QAccessible::NameChanged);
}

void BoardSpeech::Send(QAccessible::Event type) {
    QAccessibleEvent event(&canvas_, type);
    sink_(event);
}

QString BoardSpeech::Outcome(const Snapshot& now) const {
    const bool played = input_ == Input::Live && before_.mode == ModePlay;
    if (played && now.mode == ModeDeadEnd) return Joined({tr("Caught by the monster."), Places(now.facts)});
    if (played && now.mode == ModeExit) {
        // As the journey counts it: the recording prompts may have taken the moves over already.
        const int moves = now.moves > before_.moves ? now.moves : before_.moves + 1;
        return moves == 1 ? tr("Escaped in 1 move.") : tr("Escaped in %n moves.", nullptr, moves);
    }
    if (played && now.mode == ModePlay && now.moves == before_.moves + 1 && now.facts.hero && before_.facts.hero) {
        const Place from = *before_.facts.hero;
        const Place to = *now.facts.hero;
        const QString step = to.row < from.row   ? tr("Moved up.")
                             : to.row > from.row ? tr("Moved down.")
                             : to.col < from.col ? tr("Moved left.")
                             : to.col > from.col ? tr("Moved right.")
                                                 : tr("Stayed where you are.");
        return Joined({step, Places(now.facts)});
    }
    if (played && now.moves == before_.moves && now.facts == before_.facts) return Blocked();
    const bool samePlay = now.mode == ModePlay && before_.mode != ModeEdit && now.facts.rows == before_.facts.rows &&
                          now.facts.cols == before_.facts.cols;
    // One move back is an undo's doing; a restart after one move reads the same.
    if (samePlay && now.moves == before_.moves - 1) return Joined({tr("Move taken back."), Places(now.facts)});
    if (samePlay && now.moves == 0 && before_.moves > 0) return Joined({tr("Started again."), Places(now.facts)});
    if (now.facts != before_.facts || now.mode != before_.mode) return Description();
    return {};
}

QString BoardSpeech::Blocked() const {
    const auto hero = Hero(game_);
    if (!intended_ || *intended_ == MovePass || !hero) return {};
    const Surroundings around = SurroundingsOf(game_.Play().Board(), *hero);
    switch (around[static_cast<std::size_t>(*intended_)]) {
    case Beyond::Wall: return tr("Blocked by a wall.");
    case Beyond::Monster: return tr("Blocked by the monster.");
    default: return {};
    }
}

QString BoardSpeech::Places(const PositionFacts& facts) const {
    const QString hero =
        facts.hero ? tr("Hero at row %1, column %2.").arg(facts.hero->row).arg(facts.hero->col) : QString();
    const QString monster = facts.monster
                                ? tr("Monster at row %1, column %2.").arg(facts.monster->row).arg(facts.monster->col)
                                : tr("No monster.");
    return Joined({hero, monster});
}

QString BoardSpeech::Description() const {
    const PlayState& play = game_.Play();
    const PositionFacts facts = DescribePosition(play.Board(), play.Dims());
    QString mode;
    switch (play.Mode()) {
    case ModePlay: mode = tr("Play mode."); break;
    case ModeEdit: mode = tr("Edit mode."); break;
    case ModeDeadEnd: mode = tr("The hero is caught."); break;
    case ModeExit: mode = tr("The hero has escaped."); break;
    }
    // A caught hero stands under the monster, an escaped one on the exit: neither is missing.
    const bool heroGone = play.Mode() == ModeDeadEnd || play.Mode() == ModeExit;
    QString exit = tr("No exit.");
    if (facts.exit) {
        const int along = facts.exit->along;
        switch (facts.exit->side) {
        case RimSide::Top: exit = tr("Exit on the top side, column %1.").arg(along); break;
        case RimSide::Bottom: exit = tr("Exit on the bottom side, column %1.").arg(along); break;
        case RimSide::Left: exit = tr("Exit on the left side, row %1.").arg(along); break;
        case RimSide::Right: exit = tr("Exit on the right side, row %1.").arg(along); break;
        }
    }
    return Joined({tr("Labyrinth of %1 rows and %2 columns.").arg(facts.rows).arg(facts.cols), mode,
                   facts.hero || heroGone ? QString() : tr("No hero."), Places(facts), exit});
}

QString BoardSpeech::Walls() const {
    const auto hero = Hero(game_);
    if (!hero) return tr("No hero.");
    const Surroundings around = SurroundingsOf(game_.Play().Board(), *hero);
    QStringList walls;
    QString exit;
    QString monster;
    for (const Side& side : CompassSides) {
        const QString name = tr(side.name);
        switch (around[side.walking]) {
        case Beyond::Wall: walls << name; break;
        case Beyond::Exit: exit = tr("The exit is to the %1.").arg(name); break;
        case Beyond::Monster: monster = tr("The monster is next to the hero, to the %1.").arg(name); break;
        case Beyond::Open: break;
        }
    }
    QString wallText;
    if (walls.isEmpty()) {
        wallText = tr("No walls around the hero.");
    } else if (walls.size() == static_cast<qsizetype>(CompassSides.size())) {
        wallText = tr("Walls on every side.");
    } else if (walls.size() == 1) {
        wallText = tr("Wall to the %1.").arg(walls.constFirst());
    } else {
        const QString last = walls.takeLast();
        wallText = tr("Walls to the %1.").arg(tr("%1 and %2").arg(walls.join(QStringLiteral(", ")), last));
    }
    return Joined({wallText, exit, monster});
}

QString BoardSpeech::HintText(Cell cell) const {
    const auto hero = Hero(game_);
    if (!hero || *hero == cell) return tr("Hint: stay where you are.");
    if (cell.row < hero->row) return tr("Hint: up.");
    if (cell.row > hero->row) return tr("Hint: down.");
    return cell.col < hero->col ? tr("Hint: left.") : tr("Hint: right.");
}

}  // namespace vg::ui
