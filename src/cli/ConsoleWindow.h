// The command-line tool's window: nothing is drawn, prompts are declined, messages go to stderr.
#pragma once

#include <iostream>
#include <string>
#include <utility>

#include "session/HeadlessWindow.h"

namespace vg::cli {

class ConsoleWindow : public HeadlessWindow {
public:
    // Messages about the subject, a file, name it: those that do not yet are prefixed with it.
    explicit ConsoleWindow(std::string subject = {}) : subject_(std::move(subject)) {}

    void SetSubject(std::string subject) { subject_ = std::move(subject); }

    void ShowMessage(const std::string& text) override { Print(text); }
    void ShowError(const std::string& text) override { Print(text); }

private:
    void Print(const std::string& text) const {
        if (!subject_.empty() && text.find(subject_) == std::string::npos) std::cerr << subject_ << ": ";
        std::cerr << text << '\n';
    }

    std::string subject_;
};

}  // namespace vg::cli
