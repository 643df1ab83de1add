// The session's fixed messages by their English: a stopgap for the seam that passes English strings, to go
// when the session's outcomes carry its messages.
#include "window/SessionTextAdapter.h"

#include <map>

#include "language/MessageText.h"
#include "texts/EnglishText.h"
#include "texts/Message.h"

namespace vg::ui {

namespace {

// Knows a session text again by looking up its whole English in a map, whose hit is a Message that
// MessageText can put into the player's language; a miss is returned as it came. The map is built
// at the first call and only read afterwards. Its keys are made by EnglishText, so a text matches
// only when it equals that output character for character.
const std::map<std::string, Message>& FixedMessages() {
    static const std::map<std::string, Message> byEnglish = [] {
        std::map<std::string, Message> all;
        const auto add = [&all](Message message) {
            // The English is taken first because the message is moved into the map on the next
            // line. emplace keeps the entry already there if two messages share the same English.
            std::string english = EnglishText(message);
            all.emplace(std::move(english), std::move(message));
        };
        for (const MessageId id :
             {MessageId::MissingHero,        MessageId::MissingExit,        MessageId::MissingMonster,
              MessageId::ErrorFile,          MessageId::NoFileNameYet,      MessageId::NotAPiece,
              MessageId::FindSolution,       MessageId::FindBetterSolution, MessageId::SaveLabyrinthAndSolution,
              MessageId::SaveSolution,       MessageId::GameTitle,          MessageId::SolverNoSolution,
              MessageId::ModePlay,           MessageId::ModeEdit,           MessageId::ModeDeadEnd,
              MessageId::ModeExit,           MessageId::CaughtMode,         MessageId::NoSolutionPanel,
              MessageId::NoEscapePlayAnyway, MessageId::SavedWithoutEscape, MessageId::NoEscapeFromHere,
              MessageId::FinishEditingFirst, MessageId::NoEscapeAtAll,      MessageId::SaveChanges}) {
            add(Say(id));
        }
        // These texts have command names filled in, so they are found only with these same
        // commands in this order.
        add(Say(MessageId::NoLabyrinthToSolve, {CommandName::OpenFile, CommandName::ContinueJourney}));
        add(Say(MessageId::CaughtHelp, {CommandName::UndoMove, CommandName::Restart}));
        add(Say(MessageId::EscapedHelp, {CommandName::Restart}));
        return all;
    }();
    return byEnglish;
}

}  // namespace

QString SessionText(const std::string& english) {
    const auto found = FixedMessages().find(english);
    return found == FixedMessages().end() ? QString::fromStdString(english) : MessageText(found->second);
}

}  // namespace vg::ui
