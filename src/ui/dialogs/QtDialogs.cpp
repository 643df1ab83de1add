// File dialogs start in the labyrinth folder of the working directory, or else in the installed pack;
// both take any name, and the save dialog asks before it replaces an existing file.
#include "dialogs/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>
#include <algorithm>

#include "dialogs/FocusRing.h"
#include "language/MessageText.h"

namespace vg::ui {

namespace {

const QString LabyrinthFolder = QStringLiteral("Labirints");
const QSize LeastFileDialogSize(720, 480);

// The widest texts of the detail view's columns: a long labyrinth name, a size, a type and a date.
QStringList ColumnSamples() {
    const QDateTime widestDate(QDate(2026, 12, 31), QTime(23, 59, 59));
    return {QString(36, QLatin1Char('n')), QStringLiteral("999.99 KiB"), QStringLiteral("lbr File"),
            QLocale::system().toString(widestDate, QLocale::ShortFormat)};
}

QString InitialFolder(const QString& installedPack) {
    const QDir current = QDir::current();
    if (QFileInfo(current, LabyrinthFolder).isDir()) return current.absoluteFilePath(LabyrinthFolder);
    return QFileInfo(installedPack).isDir() ? installedPack : current.absolutePath();
}

// Qt's own dialog opens at a size and with columns that clip the dates; a platform's dialog has no detail view
// here and keeps its own size. Columns the user has widened stay wider.
void MakeReadable(QFileDialog& dialog) {
    dialog.resize(dialog.size().expandedTo(LeastFileDialogSize));
    auto* details = dialog.findChild<QTreeView*>();
    if (!details) return;
    QHeaderView& header = *details->header();
    const QFontMetrics metrics(details->font());
    const int padding = 3 * metrics.averageCharWidth();
    const QStringList samples = ColumnSamples();
    for (int column = 0; column < std::min<int>(header.count(), samples.size()); ++column) {
        const int needed =
            std::max(header.sectionSizeHint(column), metrics.horizontalAdvance(samples[column]) + padding);
        if (header.sectionSize(column) < needed) header.resizeSection(column, needed);
    }
}

std::optional<std::string> AskFileName(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode,
                                       const QString& installedPack, QString& lastName) {
    // The original game's Russian name of its files, in the player's language.
    const QString filter = QtDialogs::tr("Вантор и Грусвальд") + QStringLiteral(" (*.lbr)");
    QFileDialog dialog(parent, title, InitialFolder(installedPack), filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("lbr"));
    if (!lastName.isEmpty()) dialog.selectFile(lastName);
    MakeReadable(dialog);
    FocusRing::Follow(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    lastName = dialog.selectedFiles().constFirst();
    return QFile::encodeName(lastName).toStdString();
}

bool RunBox(QWidget* parent, const QString& caption, const std::string& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, caption, QString::fromStdString(text), buttons, parent);
    FocusRing::Follow(box);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

std::optional<std::string> QtDialogs::AskOpenFileName() {
    return AskFileName(parent_, tr("Open"), QFileDialog::AcceptOpen, installedPack_, lastOpenName_);
}

std::optional<std::string> QtDialogs::AskSaveFileName() {
    return AskFileName(parent_, tr("Save"), QFileDialog::AcceptSave, installedPack_, lastSaveName_);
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
