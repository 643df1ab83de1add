// The settings file's text: the INI dialect Qt's QSettings writes, read and written here from bytes in memory.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <string>

namespace vg::ui {

// Keys as "section/name/...", values as QSettings gives them back: text, a list of text, bytes or a list of those.
using SettingsEntries = QMap<QString, QVariant>;

enum class IniQuality {
    Whole,    // every line understood
    Partial,  // some entries could not be read (a quote left open, say); the rest were
    Broken,   // a line that is no entry, section or comment: not a settings file as Qt writes one
};

struct IniRead {
    SettingsEntries entries;
    IniQuality quality = IniQuality::Whole;
};

IniRead ParseIni(const QByteArray& text);

// Sections in key order, each key once; numbers and truth values as their text, as QSettings writes them.
std::string FormatIni(const SettingsEntries& entries);

}  // namespace vg::ui
