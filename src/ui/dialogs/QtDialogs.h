// The real dialogs: the labyrinth file dialog and plain message boxes.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <string>
#include <utility>

#include "dialogs/Dialogs.h"

namespace vg::ui {

class QtDialogs : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(vg::ui::QtDialogs)

public:
    // The file dialogs start in ./Labirints, or else in `installedPack` where that exists.
    QtDialogs(QWidget* parent, QString installedPack) : parent_(parent), installedPack_(std::move(installedPack)) {}

    std::optional<std::string> AskOpenFileName() override;
    std::optional<std::string> AskSaveFileName() override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool AskOkCancel(const std::string& text, const std::string& caption) override;
    SaveChangesAnswer AskSaveChanges() override;

private:
    QWidget* parent_;
    QString installedPack_;
    // Each dialog reopens on the name last chosen in it.
    std::string lastOpenName_;
    std::string lastSaveName_;
};

}  // namespace vg::ui
