// The window's questions to the user, behind an interface so that tests can answer them without blocking.
#pragma once

#include <optional>
#include <string>

namespace vg::ui {

enum class SaveChangesAnswer { Save, Discard, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // File names as the file system spells them; nullopt when the user cancels.
    virtual std::optional<std::string> AskOpenFileName() = 0;
    virtual std::optional<std::string> AskSaveFileName() = 0;
    // A plain box with the application's title as its caption.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
    // True when OK was chosen.
    virtual bool AskOkCancel(const std::string& text, const std::string& caption) = 0;
    // "Save changes?" with Save, Discard and Cancel.
    virtual SaveChangesAnswer AskSaveChanges() = 0;
};

}  // namespace vg::ui
