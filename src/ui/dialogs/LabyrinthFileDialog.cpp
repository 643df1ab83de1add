// The labyrinth file dialog: a folder's entries by their bytes, a name to type or pick, and a question before a
// save replaces a file.
#include "dialogs/LabyrinthFileDialog.h"

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "dialogs/FocusRing.h"
#include "dialogs/FolderListing.h"

namespace vg::ui {

namespace {

// Two pieces of state drive the dialog: folder_, whose entries fill the list, and name_, the raw
// bytes of the file meant. The edit field shows a readable form of name_ and writes back to it
// only when the user types. Typing, picking a row and SelectFile all set name_; accept then joins
// it to folder_, and either enters a folder or stores the path in chosenPath_ and closes. Moving
// to another folder goes through Enter, which leaves name_ alone, so a name typed for saving
// survives a change of folder.
const QSize LeastSize(720, 480);
// The entry's name as bytes. The text in the column is only its shown form, so code that needs the
// file reads this role instead.
constexpr int NameRole = Qt::UserRole;
constexpr int KindRole = Qt::UserRole + 1;
// The order ties together the header labels and ColumnSamples. ColumnCount comes last so that it
// equals the number of columns, 3.
enum Column { NameColumn, SizeColumn, ModifiedColumn, ColumnCount };

QString DateText(const QDateTime& moment) { return QLocale().toString(moment, QLocale::ShortFormat); }

// The widest texts of the columns: a long labyrinth name, a size and a date.
QStringList ColumnSamples() {
    // One sample per column, in the order of Column, because MakeReadable indexes this list by
    // column. The size comes out as about 976.55 KiB, three digits before the decimal point and
    // two after.
    return {QString(36, QLatin1Char('n')), QLocale().formattedDataSize(999'990),
            DateText(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)))};
}

// Looks at the entry itself and does not follow a link, so even a link that points nowhere counts
// as existing and brings up the replace question.
bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Follows links, unlike Exists, so a link to a folder is entered like a folder. A path that can't
// be examined counts as no folder.
bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A name typed without any suffix is a labyrinth's.
std::string WithSuffix(const std::string& path) {
    // Only the last part is searched for a dot: "maze" in a folder "a.b" still becomes "maze.lbr",
    // while "maze.txt" stays as typed.
    const std::string last = LastPartOf(path);
    return last.find('.') == std::string::npos ? path + ".lbr" : path;
}

// The item comes back without an owner; the caller has to add it to a tree, which then deletes it.
QTreeWidgetItem* ItemOf(const ListedEntry& entry, const QStyle& style) {
    auto* item = new QTreeWidgetItem;
    item->setText(NameColumn, ShownPath(entry.name));
    item->setData(NameColumn, NameRole, QByteArray::fromStdString(entry.name));
    item->setData(NameColumn, KindRole, static_cast<int>(entry.kind));
    const bool folder = entry.kind == ListedKind::Folder;
    item->setIcon(NameColumn, style.standardIcon(folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    if (!folder) item->setText(SizeColumn, QLocale().formattedDataSize(entry.size));
    item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(ModifiedColumn, DateText(entry.modified));
    return item;
}

}  // namespace

// The signals are connected before Enter fills the list, and the column widths are set after it.
LabyrinthFileDialog::LabyrinthFileDialog(QWidget* parent, FilePurpose purpose, const QString& title,
                                         const QString& kindName, const std::string& folder)
    : QDialog(parent),
      purpose_(purpose),
      filterText_(kindName + QStringLiteral(" (*.lbr)")),
      folderLabel_(new QLabel(this)),
      upButton_(new QToolButton(this)),
      list_(new QTreeWidget(this)),
      nameEdit_(new QLineEdit(this)),
      buttons_(new QDialogButtonBox(this)) {
    setWindowTitle(title);
    auto* lookIn = new QLabel(tr("Look in:"), this);
    lookIn->setBuddy(list_);
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    upButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    upButton_->setToolTip(tr("Parent folder (Alt+Up)"));
    upButton_->setAccessibleName(tr("Parent folder"));
    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels({tr("Name"), tr("Size"), tr("Date Modified")});
    list_->setRootIsDecorated(false);
    list_->setAccessibleName(tr("Files"));
    auto* nameLabel = new QLabel(tr("File &name:"), this);
    nameLabel->setBuddy(nameEdit_);
    auto* typeLabel = new QLabel(tr("Files of type:"), this);
    auto* type = new QLabel(filterText_, this);
    typeLabel->setBuddy(type);
    buttons_->setStandardButtons((purpose == FilePurpose::Open ? QDialogButtonBox::Open : QDialogButtonBox::Save) |
                                 QDialogButtonBox::Cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lookIn, 0, 0);
    layout->addWidget(folderLabel_, 0, 1);
    layout->addWidget(upButton_, 0, 2);
    layout->addWidget(list_, 1, 0, 1, 3);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(nameEdit_, 2, 1, 1, 2);
    layout->addWidget(typeLabel, 3, 0);
    layout->addWidget(type, 3, 1, 1, 2);
    layout->addWidget(buttons_, 4, 0, 1, 3);
    layout->setColumnStretch(1, 1);

    connect(buttons_, &QDialogButtonBox::accepted, this, &LabyrinthFileDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &LabyrinthFileDialog::reject);
    connect(upButton_, &QToolButton::clicked, this, &LabyrinthFileDialog::GoUp);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this), &QShortcut::activated, this,
            &LabyrinthFileDialog::GoUp);
    // Works only while the list itself has the focus, so that Backspace in the name field still
    // deletes a character.
    connect(new QShortcut(QKeySequence(Qt::Key_Backspace), list_, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &LabyrinthFileDialog::GoUp);
    connect(list_, &QTreeWidget::currentItemChanged, this, &LabyrinthFileDialog::Picked);
    connect(list_, &QTreeWidget::itemActivated, this, &LabyrinthFileDialog::Activated);
    // textEdited fires for the user's typing and not for setText. With textChanged, showing a name
    // that is not UTF-8 would overwrite its bytes in name_ with the shown form.
    connect(nameEdit_, &QLineEdit::textEdited, this, [this](const QString& text) { name_ = text.toStdString(); });

    Enter(folder);
    MakeReadable();
    (purpose == FilePurpose::Save ? static_cast<QWidget*>(nameEdit_) : list_)->setFocus();
    FocusRing::Follow(*this);
}

// If the folder of the path is gone, the folder shown stays, but the name is filled in all the
// same. A name missing from the list simply leaves no row selected.
void LabyrinthFileDialog::SelectFile(const std::string& path) {
    const std::string folder = FolderOf(PathIn(folder_, path));
    if (IsFolder(folder)) Enter(folder);
    name_ = LastPartOf(path);
    nameEdit_->setText(ShownPath(name_));
    nameEdit_->selectAll();
    const QByteArray wanted = QByteArray::fromStdString(name_);
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_->topLevelItem(row);
        if (item->data(NameColumn, NameRole).toByteArray() == wanted) {
            // Without this, selecting the row would run Picked, whose setText would drop the
            // selection made by selectAll.
            const QSignalBlocker keepTyped(list_);
            list_->setCurrentItem(item);
        }
    }
}

// An empty name does nothing and leaves the dialog open. When opening, the file's existence is not
// checked here.
void LabyrinthFileDialog::accept() {
    if (name_.empty()) return;
    const std::string path = PathIn(folder_, name_);
    // Tested before the suffix is added: typing "maze" enters a folder of that name instead of
    // choosing "maze.lbr".
    if (IsFolder(path)) {
        Enter(path);
        // The name was the folder's own and means nothing inside it.
        name_.clear();
        nameEdit_->clear();
        return;
    }
    const std::string chosen = WithSuffix(path);
    // Asks about the path with its suffix: a typed "maze" raises the question if "maze.lbr"
    // exists. A refusal returns to the dialog with the name kept.
    if (purpose_ == FilePurpose::Save && Exists(chosen) && !ReplaceConfirmed(chosen)) return;
    chosenPath_ = chosen;
    QDialog::accept();
}

// folder_ must be set before Fill, which lists whatever it holds.
void LabyrinthFileDialog::Enter(const std::string& folder) {
    folder_ = folder;
    folderLabel_->setText(ShownPath(folder_));
    Fill();
}

void LabyrinthFileDialog::Fill() {
    // Keeps Picked from running while rows are deleted and rebuilt, so refilling can't change the
    // name.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const ListedEntry& entry : ListFolder(folder_)) list_->addTopLevelItem(ItemOf(entry, *style()));
}

// The item is null when the list has no current row. Passing over a folder leaves the name as it
// was, so browsing does not lose what was typed.
void LabyrinthFileDialog::Picked(QTreeWidgetItem* item) {
    if (!item || item->data(NameColumn, KindRole).toInt() != static_cast<int>(ListedKind::Labyrinth)) return;
    name_ = item->data(NameColumn, NameRole).toByteArray().toStdString();
    nameEdit_->setText(item->text(NameColumn));
}

void LabyrinthFileDialog::Activated(QTreeWidgetItem* item) {
    // Copied out first, because entering a folder refills the list and deletes the item.
    const std::string name = item->data(NameColumn, NameRole).toByteArray().toStdString();
    if (item->data(NameColumn, KindRole).toInt() == static_cast<int>(ListedKind::Folder)) {
        Enter(PathIn(folder_, name));
        return;
    }
    name_ = name;
    // Goes through accept so that activating a file in the save dialog still asks before replacing
    // it.
    accept();
}

void LabyrinthFileDialog::GoUp() { Enter(FolderOf(folder_)); }

bool LabyrinthFileDialog::ReplaceConfirmed(const std::string& path) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("%1 already exists.\nDo you want to replace it?").arg(ShownPath(LastPartOf(path))),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Pressing Enter by reflex keeps the existing file; any outcome but Yes counts as a refusal.
    box.setDefaultButton(QMessageBox::No);
    FocusRing::Follow(box);
    return box.exec() == QMessageBox::Yes;
}

// Opens large enough to read a long name, a size and a date whole.
void LabyrinthFileDialog::MakeReadable() {
    resize(sizeHint().expandedTo(LeastSize));
    QHeaderView& header = *list_->header();
    const QFontMetrics metrics(list_->font());
    // Room beyond the bare text: with characters averaging 8 pixels, a sample 200 pixels wide gets
    // 224, unless the header asks for more.
    const int padding = 3 * metrics.averageCharWidth();
    const QStringList samples = ColumnSamples();
    for (int column = 0; column < ColumnCount; ++column) {
        header.resizeSection(
            column, std::max(header.sectionSizeHint(column), metrics.horizontalAdvance(samples[column]) + padding));
    }
}

}  // namespace vg::ui
