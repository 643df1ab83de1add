// The command-line tool's side of the game's outcomes: nothing is drawn, questions stay unanswered, and the boxes'
// messages go to stderr in English.
#pragma once

#include <iostream>
#include <string>
#include <utility>

#include "session/Outcome.h"
#include "texts/EnglishText.h"

namespace vg::cli {

class ConsoleMessages {
public:
    // Messages about the subject, a file, name it: those that do not yet are prefixed with it.
    explicit ConsoleMessages(std::string subject = {}) : subject_(std::move(subject)) {}

    void SetSubject(std::string subject) { subject_ = std::move(subject); }

    // Prints the outcome's messages and passes it on.
    const Outcome& Print(const Outcome& outcome) const {
        for (const Effect& effect : outcome.effects) {
            if (const auto* shown = std::get_if<MessageShown>(&effect)) Print(shown->text);
        }
        return outcome;
    }

private:
    void Print(const Message& message) const {
        if (!subject_.empty() && !Names(message)) std::cerr << subject_ << ": ";
        std::cerr << EnglishText(message) << '\n';
    }
    bool Names(const Message& message) const {
        for (const MessageArg& arg : message.args) {
            if (const auto* text = std::get_if<std::string>(&arg); text && *text == subject_) return true;
        }
        for (const Message& part : message.parts) {
            if (Names(part)) return true;
        }
        return false;
    }

    std::string subject_;
};

}  // namespace vg::cli
