// Dialogs that answer from a script and record what they were asked, so no test ever blocks.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "dialogs/Dialogs.h"

namespace vg::ui::test {

// Lets a test answer dialogs in advance and read afterwards what was asked. The test fills the
// queues of a DialogScript and hands it to a ScriptedDialogs, which works on that same object. A
// call first adds its line to shown and then, if it needs an answer, takes the front of its queue.
// Answers must therefore be queued in the order of the calls, and an empty queue answers as a
// cancelled dialog.
struct DialogScript {
    std::vector<std::string> shown;  // "Message TEXT", "Error TEXT", "Ask CAPTION|TEXT", "Open", "Save"
    std::deque<std::optional<std::string>> openNames;
    std::deque<std::optional<std::string>> saveNames;
    std::deque<bool> okCancelAnswers;
    // Shown as "SaveChanges"; an empty queue answers Cancel.
    std::deque<SaveChangesAnswer> saveChangesAnswers;
};

class ScriptedDialogs : public Dialogs {
public:
    // Only a reference is kept, so the script must outlive the dialogs, and a test may still queue
    // answers later.
    explicit ScriptedDialogs(DialogScript& script) : script_(script) {}

    std::optional<std::string> AskOpenFileName() override { return Next("Open", script_.openNames); }
    std::optional<std::string> AskSaveFileName() override { return Next("Save", script_.saveNames); }
    void ShowMessage(const std::string& text) override { script_.shown.push_back("Message " + text); }
    void ShowError(const std::string& text) override { script_.shown.push_back("Error " + text); }
    bool AskOkCancel(const std::string& text, const std::string& caption) override {
        script_.shown.push_back("Ask " + caption + "|" + text);
        if (script_.okCancelAnswers.empty()) return false;
        const bool answer = script_.okCancelAnswers.front();
        script_.okCancelAnswers.pop_front();
        return answer;
    }

    SaveChangesAnswer AskSaveChanges() override {
        script_.shown.push_back("SaveChanges");
        if (script_.saveChangesAnswers.empty()) return SaveChangesAnswer::Cancel;
        const SaveChangesAnswer answer = script_.saveChangesAnswers.front();
        script_.saveChangesAnswers.pop_front();
        return answer;
    }

private:
    // A queued nullopt also stands for a cancelled dialog, but uses up its place in the queue.
    std::optional<std::string> Next(const std::string& what, std::deque<std::optional<std::string>>& names) {
        script_.shown.push_back(what);
        if (names.empty()) return std::nullopt;
        auto name = names.front();
        names.pop_front();
        return name;
    }

    DialogScript& script_;
};

}  // namespace vg::ui::test
