// File dialogs start in the labyrinth folder of the working directory, or else in the installed pack;
// like the open dialog, the save dialog takes any name and replaces an existing file without asking.
#include "QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace vg::ui {

namespace {

const QString LabyrinthFilter = QStringLiteral(u"Вантор и Грусвальд (*.lbr)");
const QString LabyrinthFolder = QStringLiteral("Labirints");

// When neither folder exists, the dialog starts in the working directory itself.
QString InitialFolder(const QString& installedPack) {
    const QDir current = QDir::current();
    if (QFileInfo(current, LabyrinthFolder).isDir()) return current.absoluteFilePath(LabyrinthFolder);
    return QFileInfo(installedPack).isDir() ? installedPack : current.absolutePath();
}

// Serves both dialogs. A cancelled dialog returns nullopt and leaves lastName as it was, so the
// next one still offers the earlier choice.
std::optional<std::string> AskFileName(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode,
                                       const QString& installedPack, QString& lastName) {
    QFileDialog dialog(parent, title, InitialFolder(installedPack), LabyrinthFilter);
    dialog.setAcceptMode(mode);
    // Accepts a name that does not exist yet, also when opening, so the caller has to handle a
    // file that is not there.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without a suffix gets this one: "maze" becomes "maze.lbr".
    dialog.setDefaultSuffix(QStringLiteral("lbr"));
    // lastName holds a full path, so selecting it also moves the dialog to that file's folder,
    // away from the initial one.
    if (!lastName.isEmpty()) dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    lastName = dialog.selectedFiles().constFirst();
    // Encodes the name as the file system expects it, which keeps letters outside ASCII usable in
    // a byte string.
    return QFile::encodeName(lastName).toStdString();
}

// True only for Ok; in a box that also has Cancel, closing it or pressing Escape counts as Cancel.
bool RunBox(QWidget* parent, const QString& caption, const std::string& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, caption, QString::fromStdString(text), buttons, parent);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

QString QtDialogs::InstalledPackFolder() {
    // The path is relative to the program's own folder, not the working directory, so program and
    // pack can be moved together.
    const QString besideProgram =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VG_PACK_FROM_PROGRAM)));
    // The fallback folder is returned without checking that it exists.
    return QFileInfo(besideProgram).isDir() ? besideProgram : QStringLiteral(VG_PACK_FOLDER);
}

std::optional<std::string> QtDialogs::AskOpenFileName() {
    return AskFileName(parent_, QStringLiteral("Open"), QFileDialog::AcceptOpen, installedPack_, lastOpenName_);
}

std::optional<std::string> QtDialogs::AskSaveFileName() {
    return AskFileName(parent_, QStringLiteral("Save"), QFileDialog::AcceptSave, installedPack_, lastSaveName_);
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
