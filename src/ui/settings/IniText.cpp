// Read as Qt reads its INI files, so that every file an earlier version of the game wrote through QSettings keeps
// its values, and written as Qt writes them, so that such a version still reads what this one writes.
#include "settings/IniText.h"

#include <QByteArrayView>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

namespace vg::ui {

namespace {

// Turns INI text into a map of settings and such a map back into text. ParseIni goes line by line:
// a section line sets the prefix for the keys below it, and any other line is split at its first
// unquoted equals sign, its key decoded by UnescapedKey and its value by UnescapedValue, then by
// TypedValue or ListValue. FormatIni walks the entries in order and lets AppendSectionHeader and
// AppendEntry add to a string. The two halves share no state but mirror each other, so an escape
// or tag changed in one must be changed in the other.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the same bytes, so these must outlive it. A carriage return goes only
// from the end, which lets files with CRLF line ends read like the others.
QByteArrayView Trimmed(QByteArrayView text) {
    while (!text.isEmpty() && IsBlank(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && (IsBlank(text.back()) || text.back() == '\r')) text.chop(1);
    return text;
}

// Minus one marks a character that is no hex digit; callers test for it before they use the value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" and "%UXXXX" stand for characters, "\" for the "/" between a key's parts.
QString UnescapedKey(QByteArrayView key) {
    // Most keys are plain ASCII with "\" between their parts.
    if (std::all_of(key.begin(), key.end(), [](char c) { return c > 0 && c != '%'; })) {
        QString result = QString::fromLatin1(key);
        result.replace(u'\\', u'/');
        return result;
    }
    QString result;
    for (qsizetype at = 0; at < key.size();) {
        const char c = key[at];
        if (c == '\\') {
            result += QLatin1Char('/');
            ++at;
            continue;
        }
        // "%U0416" has its four digits from at + 2 and gives U+0416; "%20" has its two from at + 1
        // and gives a space.
        const bool wide = c == '%' && at + 1 < key.size() && key[at + 1] == 'U';
        const qsizetype digits = wide ? 4 : 2;
        const qsizetype start = at + (wide ? 2 : 1);
        int code = 0;
        // An escape cut short by the key's end is no escape: it falls through to the plain text
        // below.
        bool escaped = c == '%' && start + digits <= key.size();
        for (qsizetype digit = 0; escaped && digit < digits; ++digit) {
            const int value = HexValue(key[start + digit]);
            escaped = value >= 0;
            // A bad digit adds -1 here, but it has also cleared escaped, so the loop ends and code
            // is not used.
            code = code * 16 + value;
        }
        if (escaped) {
            result += QChar(static_cast<char16_t>(code));
            at = start + digits;
            continue;
        }
        // Starting one past at takes in a "%" that began no valid escape, so "%zz" stays as it is
        // and the loop moves on. The run is decoded whole, so that no UTF-8 sequence is split.
        qsizetype end = at + 1;
        while (end < key.size() && key[end] != '\\' && key[end] != '%') ++end;
        result += QString::fromUtf8(key.sliced(at, end - at));
        at = end;
    }
    return result;
}

// Zero means an unknown escape, which the caller drops together with its backslash.
char16_t EscapedCharacter(char code) {
    switch (code) {
    case 'a': return u'\a';
    case 'b': return u'\b';
    case 'f': return u'\f';
    case 'n': return u'\n';
    case 'r': return u'\r';
    case 't': return u'\t';
    case 'v': return u'\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return static_cast<char16_t>(code);
    default: return 0;
    }
}

// The first limit characters stay, whatever they are: they came from escapes or quotes, where a
// blank is meant. With a\t and two spaces in the file, the limit is 2, so the spaces go and the
// tab stays.
void ChopTrailingBlanks(QString& text, qsizetype limit) {
    qsizetype size = text.size();
    while (size > limit && (text[size - 1] == u' ' || text[size - 1] == u'\t')) --size;
    text.truncate(size);
}

// A value's text: one string, or a list where a comma stands outside quotes; nullopt when a quote is left open.
struct ValueText {
    // While a list is read this holds the item being built, so it is the value only when isList is
    // false.
    QString single;
    QStringList list;
    bool isList = false;
};

std::optional<ValueText> UnescapedValue(QByteArrayView raw) {
    ValueText value;
    const auto special = [](char c) { return c == '\\' || c == '"' || c == ',' || c == ';'; };
    // Without any of these four characters there is nothing to decode or split, and trimming is
    // enough.
    if (std::none_of(raw.begin(), raw.end(), special)) {
        value.single = QString::fromUtf8(Trimmed(raw));
        return value;
    }
    QString& current = value.single;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < raw.size() && IsBlank(raw[at])) ++at;
    };
    skipBlanks();
    qsizetype chopLimit = 0;
    while (at < raw.size()) {
        const char c = raw[at];
        if (c == '\\') {
            // A backslash at the very end has nothing to escape and adds nothing.
            if (++at >= raw.size()) break;
            const char code = raw[at++];
            const int radix = code == 'x' ? 16 : (code >= '0' && code <= '7') ? 8 : 0;
            // An octal escape has no letter before its digits: the character just read is the
            // first digit and must be read again. "\101" gives 1 * 64 + 0 * 8 + 1 = 65, "A", as
            // "\x41" does.
            if (radix == 8) --at;
            if (radix != 0) {
                const qsizetype first = at;
                char16_t number = 0;
                // The digits have no maximum count, so "\x41b" is the one character U+041B.
                // AppendEscapedString therefore escapes a hex digit that follows such an escape. A
                // number too large keeps its low 16 bits.
                for (; at < raw.size() && HexValue(raw[at]) >= 0 && HexValue(raw[at]) < radix; ++at) {
                    number = static_cast<char16_t>(number * radix + HexValue(raw[at]));
                }
                if (at > first) current += QChar(number);
            } else if (const char16_t escaped = EscapedCharacter(code)) {
                current += QChar(escaped);
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++at;
            quoted = true;
            inQuotes = !inQuotes;
            // Blanks after a closing quote are outside the text. Quoted pieces side by side join:
            // "a" "b" reads as ab.
            if (!inQuotes) skipBlanks();
            chopLimit = current.size();
        } else if ((c == ',' || c == ';') && !inQuotes) {
            if (c == ';') break;  // the rest of the line is a comment
            // An item with quotes in it is not chopped, since blanks inside the quotes belong to
            // it.
            if (!quoted) ChopTrailingBlanks(current, chopLimit);
            value.isList = true;
            value.list << current;
            current.clear();
            quoted = false;
            ++at;
            // The next item starts afresh, without the blank that the writer puts after each
            // comma.
            skipBlanks();
            chopLimit = 0;
        } else {
            // The character at hand may be a comma or semicolon inside quotes, so it is taken
            // unseen and the search starts after it.
            qsizetype end = at + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',' && raw[end] != ';') {
                ++end;
            }
            current += QString::fromUtf8(raw.sliced(at, end - at));
            at = end;
        }
    }
    if (inQuotes) return std::nullopt;
    if (!quoted) ChopTrailingBlanks(current, chopLimit);
    // No comma follows the last item, so it is added here; "a," thus gives two items, the second
    // empty.
    if (value.isList) value.list << current;
    return value;
}

// One "@" opens a type tag such as "@ByteArray("; two stand for a text that itself begins with
// "@".
bool IsTyped(const QString& text) { return text.startsWith(u'@') && !text.startsWith(QLatin1String("@@")); }

QVariant TypedValue(const QString& text) {
    if (!IsTyped(text)) return text.startsWith(u'@') ? text.mid(1) : text;
    if (text.startsWith(QLatin1String("@ByteArray(")) && text.endsWith(u')')) {
        // The tag is 11 characters and the closing bracket one more: "@ByteArray(ab)" has 14,
        // which leaves 2 from position 11. Latin-1 turns each character back into one byte.
        return text.mid(11, text.size() - 12).toLatin1();
    }
    if (text == QLatin1String("@Invalid()")) return {};
    return text;  // a type the game never writes, kept as its text
}

// The result is a string list while no item has a type tag; a single tagged item makes it a
// variant list, so that each item can keep its own type.
QVariant ListValue(const QStringList& items) {
    if (std::none_of(items.begin(), items.end(), IsTyped)) {
        QStringList texts;
        for (const QString& item : items) texts << (item.startsWith(u'@') ? item.mid(1) : item);
        return texts;
    }
    QVariantList values;
    for (const QString& item : items) values << TypedValue(item);
    return values;
}

// The first "=" outside quotes, or -1.
qsizetype EqualsAt(QByteArrayView line) {
    // The writer escapes quotes and equals signs in keys, so in its lines the first equals sign
    // ends the key.
    bool inQuotes = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == '"') inQuotes = !inQuotes;
        if (line[at] == '=' && !inQuotes) return at;
    }
    return -1;
}

// Keys under [General] get no prefix. A section really called general is written with a "%" before
// it, so "%General" gives "General/".
QString SectionPrefix(QByteArrayView name) {
    const QByteArrayView trimmed = Trimmed(name);
    if (trimmed.toByteArray().compare("general", Qt::CaseInsensitive) == 0) return {};
    if (trimmed.toByteArray().compare("%general", Qt::CaseInsensitive) == 0) {
        return QString::fromLatin1(trimmed.sliced(1)) + u'/';
    }
    return UnescapedKey(trimmed) + u'/';
}

const char HexDigits[] = "0123456789ABCDEF";

bool IsPlainKeyCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' ||
           c == u'.';
}

void AppendEscapedKey(QStringView key, std::string& out) {
    // Most keys need no escape but the "\\" between their parts: written in one go.
    if (std::all_of(key.begin(), key.end(), [](QChar c) { return IsPlainKeyCharacter(c.unicode()) || c == u'/'; })) {
        const std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(key.size()));
        for (qsizetype at = 0; at < key.size(); ++at) {
            // Each character becomes exactly one byte here, which is why the string could be
            // resized beforehand.
            out[start + static_cast<std::size_t>(at)] = key[at] == u'/' ? '\\' : static_cast<char>(key[at].unicode());
        }
        return;
    }
    for (const QChar character : key) {
        const char16_t c = character.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (IsPlainKeyCharacter(c)) {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexDigits[c / 16];
            out += HexDigits[c % 16];
        } else {
            out += "%U";
            // Four digits, highest first: U+0416 becomes "%U0416". A surrogate pair is written as
            // two such escapes, which the reader joins again.
            for (int shift = 12; shift >= 0; shift -= 4) out += HexDigits[(c >> shift) & 0xF];
        }
    }
}

void AppendHex(char16_t code, std::string& out) {
    out += "\\x";
    out += QByteArray::number(code, 16).toStdString();
}

// As Qt's writer quotes and escapes: bytes and typed values stay Latin-1, other text is UTF-8.
// Printable ASCII with nothing to quote or escape, as most values are.
bool IsPlainValue(const QString& text) {
    // The test for empty text must come first, as front and back need a character.
    return !text.isEmpty() && text.front() != u' ' && text.back() != u' ' && text.front() != u'@' &&
           std::all_of(text.begin(), text.end(), [](QChar c) {
               const char16_t code = c.unicode();
               return code >= 0x20 && code < 0x7F && code != u';' && code != u',' && code != u'=' && code != u'"' &&
                      code != u'\\';
           });
}

void AppendEscapedString(const QString& text, std::string& out) {
    if (IsPlainValue(text)) {
        const std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(text.size()));
        for (qsizetype at = 0; at < text.size(); ++at) {
            out[start + static_cast<std::size_t>(at)] = static_cast<char>(text[at].unicode());
        }
        return;
    }
    // Tagged text goes out as ASCII with \x escapes for the rest, so its bytes do not pass through
    // UTF-8.
    const bool utf8 = !IsTyped(text);
    const std::size_t start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        // U+0001 followed by "b" must become "\x1\x62", since "\x1b" would read as one character.
        // The flag stays set after such a digit, because the next one would run on in the same
        // way. The "g" stands in for non-ASCII characters, which are no hex digits.
        if (escapeNextIfDigit && HexValue(c < 0x80 ? static_cast<char>(c) : 'g') >= 0) {
            AppendHex(c, out);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case u'\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                AppendHex(c, out);
                escapeNextIfDigit = true;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                // Both halves of a surrogate pair must be encoded together; one alone has no UTF-8
                // form.
                const qsizetype length = QChar::isHighSurrogate(c) && at + 1 < text.size() ? 2 : 1;
                out += QStringView(text).sliced(at, length).toUtf8().toStdString();
                at += length - 1;
            }
        }
    }
    // The reader trims bare blanks at the ends and stops or splits at bare semicolons and commas;
    // quotes keep them. Only the part from start on is this value's.
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(out.begin() + start, '"');
        out += '"';
    }
}

// Only byte arrays and invalid values carry a tag, so a number or a bool comes back as text. A
// leading "@" is doubled, lest the text be read as a tag.
QString ValueString(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType: return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: {
        const QString text = value.toString();
        return text.startsWith(u'@') ? u'@' + text : text;
    }
    }
}

void AppendValue(const QVariant& value, std::string& out) {
    const bool isList = value.typeId() == QMetaType::QStringList ||
                        (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!isList) {
        // A variant list of one is written as its bare item and is read back as a single value,
        // not a list.
        const QVariant one = value.typeId() == QMetaType::QVariantList ? value.toList().constFirst() : value;
        return AppendEscapedString(ValueString(one), out);
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        // Nothing after the equals sign would read as an empty string, so an empty list is written
        // as an invalid value and comes back as one.
        out += "@Invalid()";
        return;
    }
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (index > 0) out += ", ";
        // Each item is quoted by itself, so a comma within one does not split it: the items a,b
        // and c become "a,b", c.
        AppendEscapedString(ValueString(items[index]), out);
    }
}

void AppendEntry(QStringView name, const QVariant& value, std::string& out) {
    AppendEscapedKey(name, out);
    out += '=';
    AppendValue(value, out);
    out += '\n';
}

void AppendSectionHeader(QStringView section, std::string& out) {
    if (!out.empty()) out += '\n';
    if (section.isEmpty()) {
        out += "[General]\n";
        return;
    }
    out += '[';
    // Without the "%" the reader would take this section for the one whose keys have no prefix.
    if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) out += '%';
    AppendEscapedKey(section, out);
    out += "]\n";
}

}  // namespace

// A faulty line does not stop the reading: what can be read is kept, and the quality tells how bad
// the worst fault was.
IniRead ParseIni(const QByteArray& text) {
    IniRead read;
    const auto worsen = [&read](IniQuality quality) {
        // This relies on the qualities being declared from best to worst; a later, milder fault
        // does not hide a worse one.
        if (quality > read.quality) read.quality = quality;
    };
    QString prefix;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        const QByteArrayView line = Trimmed(QByteArrayView(text).sliced(start, end - start));
        start = end + 1;
        if (line.isEmpty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            if (close < 0) worsen(IniQuality::Broken);
            // Without a closing bracket the rest of the line is the name, so the keys below do not
            // fall into the section before. In "[ab]" the bracket is at 3, which leaves 2
            // characters from position 1.
            prefix = SectionPrefix(line.sliced(1, (close < 0 ? line.size() : close) - 1));
            continue;
        }
        const qsizetype equals = EqualsAt(line);
        if (equals < 0) {
            worsen(IniQuality::Broken);
            continue;
        }
        const std::optional<ValueText> value = UnescapedValue(line.sliced(equals + 1));
        if (!value) {
            // An open quote costs this one entry only; the next line is read afresh.
            worsen(IniQuality::Partial);
            continue;
        }
        // The game writes its keys in order, so that each one goes at the end without a search.
        read.entries.insert(read.entries.cend(), prefix + UnescapedKey(Trimmed(line.first(equals))),
                            value->isList ? ListValue(value->list) : TypedValue(value->single));
    }
    return read;
}

std::string FormatIni(const SettingsEntries& entries) {
    // Keys without a section may sort between those with one, so they are gathered apart and put
    // first, under one header.
    std::string general;
    std::string sections;
    sections.reserve(static_cast<std::size_t>(entries.size()) * 40);
    // A view into the entries' own keys, which must not change during the loop.
    QStringView section;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const QStringView key = entry.key();
        const qsizetype slash = key.indexOf(u'/');
        if (slash < 0) {
            if (general.empty()) AppendSectionHeader({}, general);
            AppendEntry(key, entry.value(), general);
            continue;
        }
        if (key.first(slash) != section || section.isEmpty()) {
            section = key.first(slash);
            AppendSectionHeader(section, sections);
        }
        // Only the first slash divides section from name: "a/b/c" is written under [a] as b\c.
        AppendEntry(key.sliced(slash + 1), entry.value(), sections);
    }
    if (general.empty()) return sections;
    // The sections' text begins without a blank line, so the one between the two parts is added
    // here.
    return general + (sections.empty() ? "" : "\n") + sections;
}

}  // namespace vg::ui
