// File dialogs start in the labyrinth folder next to the game; the save dialog confirms replacing a file.
#include "QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace vg::ui {

namespace {

const QString LabyrinthFilter = QStringLiteral(u"Вантор и Грусвальд (*.lbr)");
const QString LabyrinthFolder = QStringLiteral("Labirints");

QString InitialFolder() {
    const QDir current = QDir::current();
    return current.exists(LabyrinthFolder) ? current.absoluteFilePath(LabyrinthFolder) : current.absolutePath();
}

std::optional<std::string> AskFileName(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode,
                                       QString& lastName) {
    QFileDialog dialog(parent, title, InitialFolder(), LabyrinthFilter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("lbr"));
    if (!lastName.isEmpty()) dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    lastName = dialog.selectedFiles().constFirst();
    return QFile::encodeName(lastName).toStdString();
}

bool RunBox(QWidget* parent, const QString& caption, const std::string& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, caption, QString::fromStdString(text), buttons, parent);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

std::optional<std::string> QtDialogs::AskOpenFileName() {
    return AskFileName(parent_, QStringLiteral("Open"), QFileDialog::AcceptOpen, lastOpenName_);
}

std::optional<std::string> QtDialogs::AskSaveFileName() {
    return AskFileName(parent_, QStringLiteral("Save"), QFileDialog::AcceptSave, lastSaveName_);
}

void QtDialogs::ShowMessage(const std::string& text) {
    RunBox(parent_, QApplication::applicationName(), text, QMessageBox::Ok);
}

void QtDialogs::ShowError(const std::string& text) {
    QMessageBox::critical(parent_, QApplication::applicationName(), QString::fromStdString(text));
}

bool QtDialogs::AskOkCancel(const std::string& text, const std::string& caption) {
    return RunBox(parent_, QString::fromStdString(caption), text, QMessageBox::Ok | QMessageBox::Cancel);
}

}  // namespace vg::ui
