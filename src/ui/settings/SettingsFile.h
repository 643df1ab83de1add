// The settings file on the disk: read only when it is a regular file, written only by the labyrinths' safe replace.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <ctime>
#include <optional>
#include <string>

#include "texts/Message.h"

namespace vg::ui {

// Which file a name led to and how it stood, to tell whether anyone wrote it since.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    friend bool operator==(const FileStamp& a, const FileStamp& b);
};

struct SettingsFileRead {
    enum class Outcome {
        Missing,   // nothing by that name, or a link that leads nowhere
        Read,      // `bytes` hold the whole file
        Refused,   // not a regular file, or a name that cannot be followed: never opened; `why` says so
        TooLarge,  // more than the limit: left unread
        Failed,    // a regular file that could not be read; `why` says so
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    std::optional<Message> why;
    FileStamp stamp;
};

// A device, pipe, socket or folder (or a link to one) is refused before it is opened, so that a pipe never holds
// the game up and a device never hears of it; the opened file is checked again, as the name may have moved.
SettingsFileRead ReadSettingsFile(const QString& path, qint64 limit);

FileStamp StampOf(const QString& path);

// The safe replace of labyrinths (a temporary file flushed, renamed over the old one, the folder flushed), through
// links as a save follows them, into a folder made first when it is missing; none, or why not.
std::optional<Message> WriteSettingsFile(const QString& path, const std::string& bytes);
// Whether the file could be written now, with the same refusals; none, or why not.
std::optional<Message> CheckSettingsFile(const QString& path);

}  // namespace vg::ui
