// File names as the file system has them: bytes that are not UTF-8 kept through the window as lone surrogates.
#include "journey/FileNames.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <optional>

namespace vg::ui {

namespace {

// Translates file names between raw bytes, QString text and settings values. FileNameText walks
// the bytes one decoded sequence at a time, and FileNameBytes walks the text back into bytes; the
// absolute path and the settings conversions are built on these two. Nothing is kept between
// calls, so order does not matter. In the settings the type of the stored value, text or byte
// array, tells the reader which way to turn it back.
constexpr char16_t EscapeBase = 0xDC00;

bool IsEscapedByte(char16_t unit) { return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF; }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of the well-formed UTF-8 sequence at `at`, with its length; nullopt where it is not one (overlong
// forms, encoded surrogates and code points beyond U+10FFFF included).
std::optional<std::pair<char32_t, std::size_t>> DecodeAt(const std::string& bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // Length 0 is a stray continuation byte, 0x80 to 0xBF. The size test keeps the loop below from
    // reading past a sequence cut short by the end of the name.
    if (length == 0 || at + length > bytes.size()) return std::nullopt;
    // Keeps the lead's payload bits: for 0xE2 the length is 3 and the mask 0x0F, which leaves 2.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if (!IsContinuation(next)) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. The bytes C1 81 give 0x41
    // with length 2, which is below 0x80 and so refused; accepted, they would be written back as
    // the single byte 41.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return std::pair{point, length};
}

void AppendUtf8(std::string& bytes, char32_t point) {
    if (point < 0x80) {
        bytes += static_cast<char>(point);
        return;
    }
    const int length = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    constexpr unsigned char Lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    // The lead takes the topmost bits and the loop the rest, six at a time: U+20AC has length 3
    // and becomes E2 82 AC.
    bytes += static_cast<char>(Lead[length] | (point >> (6 * (length - 1))));
    for (int k = length - 2; k >= 0; --k) bytes += static_cast<char>(0x80 | ((point >> (6 * k)) & 0x3F));
}

bool IsUtf8(const QString& name) {
    for (const QChar unit : name) {
        if (IsEscapedByte(unit.unicode())) return false;
    }
    return true;
}

}  // namespace

QString FileNameText(const std::string& bytes) {
    QString name;
    for (std::size_t at = 0; at < bytes.size();) {
        if (const auto decoded = DecodeAt(bytes, at)) {
            name += QString::fromUcs4(&decoded->first, 1);
            at += decoded->second;
        } else {
            // Bytes below 0x80 always decode, so the byte here is 0x80 or more and lands in the
            // escape range: 0xFF becomes U+DCFF. Stepping on by a single byte gives the bytes
            // after it their own chance to decode.
            name += QChar(EscapeBase + static_cast<unsigned char>(bytes[at]));
            ++at;
        }
    }
    return name;
}

std::string FileNameBytes(const QString& name) {
    std::string bytes;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        if (IsEscapedByte(unit)) {
            bytes += static_cast<char>(unit - EscapeBase);
        } else if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && name[at + 1].isLowSurrogate()) {
            // The increment consumes the low half together with the high one. Otherwise the low
            // half of U+10080, which is U+DC80, would be met on its own next and be written as the
            // byte 0x80.
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[++at].unicode()));
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString AbsoluteFileName(const QString& name) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(FileNameBytes(name), error);
    // Normalising works on the text alone, so "/maps/a/../b.lbr" becomes "/maps/b.lbr" without
    // asking the disk. Journey compares these names as strings, which needs one spelling for one
    // path.
    return error ? name : FileNameText(absolute.lexically_normal().string());
}

QString FileNameShown(const QString& name) {
    QString shown = name;
    for (QChar& unit : shown) {
        if (IsEscapedByte(unit.unicode())) unit = QChar::ReplacementCharacter;
    }
    return shown;
}

QVariant FileNameValue(const QString& name) {
    if (IsUtf8(name)) return name;
    return QByteArray::fromStdString(FileNameBytes(name));
}

QString FileNameFromValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) return FileNameText(value.toByteArray().toStdString());
    return value.toString();
}

QVariant FileNamesValue(const QStringList& names) {
    // A single name with escaped bytes turns the whole list into a list of variants, in which the
    // other names still stand as text.
    if (std::all_of(names.begin(), names.end(), IsUtf8)) return names;
    QVariantList values;
    for (const QString& name : names) values << FileNameValue(name);
    return values;
}

QStringList FileNamesFromValue(const QVariant& value) {
    // A list of one is read back as its one value.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        return {FileNameFromValue(value)};
    }
    QStringList names;
    for (const QVariant& entry : value.toList()) names << FileNameFromValue(entry);
    return names;
}

}  // namespace vg::ui
