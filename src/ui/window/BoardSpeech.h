// The board in words for screen readers: after each command of the door the canvas says what it did (the words of
// the core's board description, describe/), in one accessibility event that Orca speaks.
#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

#include "board/BoardCanvas.h"
#include "describe/OutcomeWords.h"
#include "session/Game.h"

namespace vg::ui {

class BoardSpeech {
public:
    // `note` gives the text of the note over the board while one is shown, else an empty text.
    BoardSpeech(BoardCanvas& canvas, const Game& game, std::function<QString()> note);

    // Around every command of the door: before it, then what it did.
    void Before();
    void After(const Outcome& outcome);
    // What the player asked of the command running (a step, undo, restart), which its outcome does not say.
    void Ask(Request request) { request_ = request; }

    // The whole position in words (the W key), the walls around the hero (Shift+W) and the hint towards `cell`.
    QString Description() const;
    QString Walls() const;
    QString HintText(Cell cell) const;
    // Tells `news`, even when it repeats the last (a second step into the same wall).
    void Say(const QString& news);

    // Where the events go: to the platform's accessibility bridge, unless a test listens instead (offscreen there
    // is no bridge, and Qt drops events that no screen reader could hear).
    using EventSink = std::function<void(QAccessibleEvent&)>;
    void SetEventSink(EventSink sink) { sink_ = std::move(sink); }

private:
    BoardCanvas& canvas_;
    const Game& game_;
    std::function<QString()> note_;
    EventSink sink_ = [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); };
    Request request_;
    QString noteBefore_;
};

}  // namespace vg::ui
