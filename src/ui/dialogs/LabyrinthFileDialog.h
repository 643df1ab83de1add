// The dialog that picks a labyrinth file to open or a name to save under. It lists and returns names by their
// bytes, so that a file whose name is not UTF-8 is shown, opened and saved over like any other; Qt's own dialog
// decodes names and leaves such files out.
#pragma once

#include <QDialog>
#include <string>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vg::ui {

enum class FilePurpose { Open, Save };

class LabyrinthFileDialog : public QDialog {
    Q_OBJECT
public:
    // `kindName` names the files listed, as the filter shows it before "(*.lbr)".
    LabyrinthFileDialog(QWidget* parent, FilePurpose purpose, const QString& title, const QString& kindName,
                        const std::string& folder);

    FilePurpose Purpose() const { return purpose_; }
    const std::string& Folder() const { return folder_; }
    // The filter as the dialog shows it.
    QString FilterText() const { return filterText_; }
    // Shows the folder of `path` (a bare name stays in the folder shown) and fills in its last part.
    void SelectFile(const std::string& path);
    // What was chosen, once accepted: the folder's path and the name, ".lbr" added to a bare name.
    const std::string& ChosenPath() const { return chosenPath_; }

    // Takes the name: a folder is entered, a save over an existing file asks first.
    void accept() override;

private:
    void Enter(const std::string& folder);
    void Fill();
    void Picked(QTreeWidgetItem* item);
    void Activated(QTreeWidgetItem* item);
    void GoUp();
    bool ReplaceConfirmed(const std::string& path);
    void MakeReadable();

    FilePurpose purpose_;
    QString filterText_;
    std::string folder_;
    // The name as the file system has it: a listed file's own bytes, or what was typed, in UTF-8.
    std::string name_;
    std::string chosenPath_;
    QLabel* folderLabel_;
    QToolButton* upButton_;
    QTreeWidget* list_;
    QLineEdit* nameEdit_;
    QDialogButtonBox* buttons_;
};

}  // namespace vg::ui
