// File dialogs start in the labyrinth folder of the working directory, or else in the installed pack;
// both take any name, and the save dialog asks before it replaces an existing file.
#include "dialogs/QtDialogs.h"

#include <QFile>
#include <QMessageBox>
#include <filesystem>

#include "dialogs/FocusRing.h"
#include "dialogs/LabyrinthFileDialog.h"
#include "language/MessageText.h"

namespace vg::ui {

namespace {

constexpr const char* LabyrinthFolder = "Labirints";

// By the bytes of the working directory, whatever its name.
std::string InitialFolder(const QString& installedPack) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (fs::is_directory(current / LabyrinthFolder, error)) return (current / LabyrinthFolder).string();
    const std::string pack = QFile::encodeName(installedPack).toStdString();
    return fs::is_directory(pack, error) ? pack : current.string();
}

std::optional<std::string> AskFileName(QWidget* parent, const QString& title, FilePurpose purpose,
                                       const QString& installedPack, std::string& lastName) {
    // The original game's Russian name of its files, in the player's language.
    LabyrinthFileDialog dialog(parent, purpose, title, QtDialogs::tr("Вантор и Грусвальд"),
                               InitialFolder(installedPack));
    if (!lastName.empty()) dialog.SelectFile(lastName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    lastName = dialog.ChosenPath();
    return lastName;
}

bool RunBox(QWidget* parent, const QString& caption, const std::string& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, caption, QString::fromStdString(text), buttons, parent);
    FocusRing::Follow(box);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

std::optional<std::string> QtDialogs::AskOpenFileName() {
    return AskFileName(parent_, tr("Open"), FilePurpose::Open, installedPack_, lastOpenName_);
}

std::optional<std::string> QtDialogs::AskSaveFileName() {
    return AskFileName(parent_, tr("Save"), FilePurpose::Save, installedPack_, lastSaveName_);
}

void QtDialogs::ShowMessage(const std::string& text) { RunBox(parent_, GameTitle(), text, QMessageBox::Ok); }

void QtDialogs::ShowError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, GameTitle(), QString::fromStdString(text), QMessageBox::Ok, parent_);
    FocusRing::Follow(box);
    box.exec();
}

bool QtDialogs::AskOkCancel(const std::string& text, const std::string& caption) {
    return RunBox(parent_, QString::fromStdString(caption), text, QMessageBox::Ok | QMessageBox::Cancel);
}

SaveChangesAnswer QtDialogs::AskSaveChanges() {
    QMessageBox box(QMessageBox::Question, GameTitle(), tr("Save changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    FocusRing::Follow(box);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChangesAnswer::Save;
    case QMessageBox::Discard: return SaveChangesAnswer::Discard;
    default: return SaveChangesAnswer::Cancel;
    }
}

}  // namespace vg::ui
