// The cursor's frame is the editor's (CursorMark), a mark of its own over the same canvas; the words go through the
// board's speech like every other saying, so that Orca hears them as it hears a move.
#include "window/BoardReview.h"

#include "board/BoardPainter.h"
#include "describe/BoardWords.h"
#include "language/MessageText.h"

namespace vg::ui {

BoardReview::BoardReview(BoardCanvas& canvas, const Game& game, BoardSpeech& speech)
    : canvas_(canvas), game_(game), speech_(speech), mark_(new CursorMark(&canvas)) {}

std::optional<MoveCode> BoardReview::StepOfKey(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up: return MoveUp;
    case Qt::Key_Down: return MoveDown;
    case Qt::Key_Left: return MoveLeft;
    case Qt::Key_Right: return MoveRight;
    default: return std::nullopt;
    }
}

void BoardReview::Step(MoveCode direction) { Tell(cursor_.Step(game_.Play(), direction)); }

void BoardReview::ToHero() { Tell(cursor_.ToHero(game_.Play())); }

void BoardReview::ToMonster() { Tell(cursor_.ToMonster(game_.Play())); }

void BoardReview::ToExit() { Tell(cursor_.ToExit(game_.Play())); }

// In Edit mode the editor's own cursor is the one that moves.
void BoardReview::Tell(const Message& words) {
    if (game_.Play().Mode() == ModeEdit) return;
    const QString said = MessageText(words);
    lookedAt_ = game_.Play().Board();
    Follow();
    speech_.Say(said);
}

void BoardReview::Follow() {
    const PlayState& play = game_.Play();
    if (play.Mode() == ModeEdit || (lookedAt_ && *lookedAt_ != play.Board())) {
        cursor_.Hide();
        lookedAt_.reset();
    }
    const auto cell = cursor_.Where(play);
    if (!cell) return mark_->hide();
    mark_->Mark(canvas_.Scale().ToLogical(QRect(CellCorner(*cell), QSize(CellPitch, CellPitch))),
                MessageText(DescribeCell(play, *cell)));
}

}  // namespace vg::ui
