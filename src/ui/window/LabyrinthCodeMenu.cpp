// The code goes through the window's door both ways, so that a copy waits for the command before it and a paste is
// a command like Open.
#include "window/LabyrinthCodeMenu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <utility>
#include <variant>

#include "files/LabyrinthCode.h"

namespace vg::ui {

LabyrinthCodeMenu::LabyrinthCodeMenu(QMenu& file, CommandDoor& door, Game& game,
                                     std::function<void(const QString&)> tell)
    : QObject(&file), door_(door), game_(game), tell_(std::move(tell)) {
    file.addSeparator();
    connect(file.addAction(tr("Copy Labyrinth &Code")), &QAction::triggered, this, &LabyrinthCodeMenu::Copy);
    connect(file.addAction(tr("&Paste Labyrinth Code")), &QAction::triggered, this, &LabyrinthCodeMenu::Paste);
}

void LabyrinthCodeMenu::Copy() {
    door_.Window([this] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(game_.LabyrinthCode()));
        tell_(tr("The labyrinth's code is on the clipboard."));
    });
}

void LabyrinthCodeMenu::Paste() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const auto open = [this, text] { return game_.OpenLabyrinthCode(text); };
    if (std::holds_alternative<Message>(ReadLabyrinthCode(text))) return door_.Run(open);
    door_.Replace(open);
}

}  // namespace vg::ui
