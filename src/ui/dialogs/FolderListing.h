// What a file dialog lists of one folder: its folders and its labyrinth files, by the names' own bytes.
#pragma once

#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

namespace vg::ui {

enum class ListedKind { Folder, Labyrinth };

struct ListedEntry {
    std::string name;  // as the file system has it, any bytes
    ListedKind kind;
    qint64 size;
    QDateTime modified;
};

// Folders first, then files ending in .lbr in any case, each sorted by its bytes; hidden entries left out, as a
// save's temporaries are. An unreadable folder lists nothing.
std::vector<ListedEntry> ListFolder(const std::string& folder);

// A path's bytes for the screen: each byte that is not UTF-8 shown as U+FFFD.
QString ShownPath(const std::string& bytes);

// The folder that holds `path` and the path's last part; the folder of a bare name is the current one.
std::string FolderOf(const std::string& path);
std::string LastPartOf(const std::string& path);
// `name` as typed: kept whole when it is absolute, else taken inside `folder`.
std::string PathIn(const std::string& folder, const std::string& name);

}  // namespace vg::ui
