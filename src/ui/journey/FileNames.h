// File names as the file system has them: any bytes, held in a QString that gives the same bytes back. Bytes that
// are not UTF-8 become the lone surrogates U+DC80 to U+DCFF, which no UTF-8 name can hold, and turn back into those
// bytes; everything else is the name's own text.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>

namespace vg::ui {

QString FileNameText(const std::string& bytes);
std::string FileNameBytes(const QString& name);
// `name` made absolute by its bytes: Qt's own file paths would lose a byte that is not UTF-8 of a relative name.
QString AbsoluteFileName(const QString& name);
// For the screen: every byte that is not UTF-8 shown as U+FFFD.
QString FileNameShown(const QString& name);

// For the settings file, which keeps only valid text: a UTF-8 name as text, any other as its bytes.
QVariant FileNameValue(const QString& name);
QString FileNameFromValue(const QVariant& value);
// A list of names the same way: a plain list of text while every name is UTF-8.
QVariant FileNamesValue(const QStringList& names);
QStringList FileNamesFromValue(const QVariant& value);

}  // namespace vg::ui
