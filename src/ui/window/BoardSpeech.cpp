// The words are the core's (describe/); here they are rendered in the player's language and sent. Qt 6.4 has no
// announcement event, and Orca 43 ignores a canvas's name changes: a value change of the focused canvas, its name
// set first, is what it speaks (BoardAccessible).
#include "window/BoardSpeech.h"

#include <QStringList>
#include <utility>

#include "describe/BoardWords.h"
#include "language/MessageText.h"

namespace vg::ui {

BoardSpeech::BoardSpeech(BoardCanvas& canvas, const Game& game, std::function<QString()> note)
    : canvas_(canvas), game_(game), note_(std::move(note)) {}

void BoardSpeech::Before() {
    request_ = {};
    noteBefore_ = note_();
}

void BoardSpeech::After(const Outcome& outcome) {
    QStringList news;
    const std::optional<Message> words = OutcomeWords(std::exchange(request_, {}), outcome, game_.Play());
    const QString note = note_();
    const bool newNote = !note.isEmpty() && note != noteBefore_;
    // The note of an escape begins with the escape's moves: it is said alone, so as not to say them twice. The note
    // of a blocked step only shows what the words say better (what stood in the way).
    if (words && !(newNote && outcome.turn == TurnOutcome::Escaped)) news << MessageText(*words);
    if (newNote && outcome.turn != TurnOutcome::Blocked) news << note;
    if (!news.isEmpty()) Say(news.join(QLatin1Char(' ')));
}

void BoardSpeech::Say(const QString& news) {
    canvas_.SetSaid(news);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&canvas_, news);
#else
    QAccessibleValueChangeEvent event(&canvas_, canvas_.Sayings());
#endif
    sink_(event);
}

QString BoardSpeech::Description() const { return MessageText(DescribeBoard(game_.Play())); }

QString BoardSpeech::Walls() const { return MessageText(WallsAroundHero(game_.Play())); }

QString BoardSpeech::HintText(Cell cell) const { return MessageText(HintWords(game_.Play(), cell)); }

}  // namespace vg::ui
