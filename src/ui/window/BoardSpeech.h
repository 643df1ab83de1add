// The board in words for screen readers: the canvas's accessible description tells the whole position, its name
// what the last command did ("Moved right. Hero at row 4, column 2. ..."), and every change is sent as an
// accessibility event, so that a screen reader speaks it.
#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "model/PositionFacts.h"
#include "session/Game.h"

namespace vg::ui {

class BoardSpeech {
    Q_DECLARE_TR_FUNCTIONS(vg::ui::BoardSpeech)

public:
    enum class Input { Live, Command };

    // `note` gives the text of the note over the board while one is shown, else an empty text.
    BoardSpeech(QWidget& canvas, const Game& game, std::function<QString()> note);

    // The first position, told as the game starts.
    void Begin();
    // Around every command of the door: what the board held before it, and what it did.
    void Before(Input input);
    void After();
    // The step the live input asks for, so that a refused one can be told as blocked.
    void Intend(std::optional<MoveCode> step) { intended_ = step; }
    // Something the command said besides the board's change (a hint), told after it.
    void Add(const QString& text);

    // The whole position in words (the W key), and the walls around the hero (Shift+W); each is told as news.
    QString Description() const;
    QString Walls() const;
    void Say(const QString& news);

    // The hint's words: the direction of the first move of a shortest escape to `cell`.
    QString HintText(Cell cell) const;

    // Where the events go: to the platform's accessibility bridge, unless a test listens instead (offscreen there
    // is no bridge, and Qt drops events that no screen reader could hear).
    using EventSink = std::function<void(QAccessibleEvent&)>;
    void SetEventSink(EventSink sink) { sink_ = std::move(sink); }

private:
    struct Snapshot {
        PositionFacts facts;
        GameMode mode = ModePlay;
        int moves = 0;
        QString note;
    };
    Snapshot Take() const;
    QString Outcome(const Snapshot& now) const;
    QString Places(const PositionFacts& facts) const;
    QString Blocked() const;
    void Send(QAccessible::Event type);

    QWidget& canvas_;
    const Game& game_;
    std::function<QString()> note_;
    EventSink sink_ = [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); };
    Input input_ = Input::Command;
    Snapshot before_;
    std::optional<MoveCode> intended_;
    QString added_;
};

}  // namespace vg::ui
