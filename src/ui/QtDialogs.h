// The real dialogs: Qt file dialogs for labyrinth files and plain message boxes.
#pragma once

#include <QString>
#include <QWidget>

#include "Dialogs.h"

namespace vg::ui {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::string> AskOpenFileName() override;
    std::optional<std::string> AskSaveFileName() override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool AskOkCancel(const std::string& text, const std::string& caption) override;

private:
    QWidget* parent_;
    // Each dialog reopens on the name last chosen in it.
    QString lastOpenName_;
    QString lastSaveName_;
};

}  // namespace vg::ui
