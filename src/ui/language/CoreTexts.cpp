// The core's texts stay plain strings, so that the core needs no Qt and vantor-cli stays English: the window
// recognises them here, as a whole or by pattern, and a text it does not know is shown as the core said it.
#include "language/CoreTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "texts/EnglishText.h"

namespace vg::ui {

namespace {

constexpr const char* Context = "CoreTexts";

// What stands in a pattern's place: a number (the one of a %n pattern picks the plural form), a file name or other
// text shown as it is, or a text of the catalogue's own, translated in turn (a reason after a file name).
enum class Arg { Number, Verbatim, Text };

struct Entry {
    const char* source;
    std::vector<Arg> args;  // in the order %1, %2, ... (or the one %n)
};

// Every fixed text of the core. A new text of the core's gets its line here, and its translations with
// scripts/update-translations.
const std::vector<Entry>& Catalogue() {
    static const std::vector<Entry> entries{
        // The original game's messages, questions and captions.
        {QT_TRANSLATE_NOOP("CoreTexts", "Where is Vantor?"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Exit not found!!!"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "From who run away?"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Error File!!!"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "oi oi oi"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "ou nou!"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Find solution!"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Find better solution!"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "            Save labirint and solution?"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "\t   Save solution?"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Vantor and Grusvald"), {}},
        // The solver's boxes, in the original game's Russian.
        {QT_TRANSLATE_NOOP("CoreTexts", "Всего %1 вершин.\nГлубина дерева=%2"), {Arg::Number, Arg::Number}},
        {QT_TRANSLATE_N_NOOP("CoreTexts", "Решение в %n ходов."), {Arg::Number}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Решения нет."), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Cannot solve: the labyrinth must hold exactly one hero, it holds %1."),
         {Arg::Number}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Cannot solve: the labyrinth must hold exactly one monster, it holds %1."),
         {Arg::Number}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Cannot solve: the labyrinth must hold exactly one exit, it holds %1."),
         {Arg::Number}},
        // The status bar's modes and the recorded solution's "no".
        {QT_TRANSLATE_NOOP("CoreTexts", "Play"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Edit"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Dead-end"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Dead-End"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Exit"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "no"), {}},
        // Editing, help and the shortest escape.
        {QT_TRANSLATE_NOOP("CoreTexts", "This labyrinth has no escape. Play it anyway?"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Saved; this labyrinth has no escape yet"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "No labyrinth to solve: open one with File › Open or Levels › Continue"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "No escape from here: take moves back"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Caught: Backspace takes the move back, Enter starts again"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Escaped: Enter starts again"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Finish editing with OK first."), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "This labyrinth has no escape."), {}},
        {QT_TRANSLATE_N_NOOP("CoreTexts", "The shortest escape takes %n moves; the recorded solution is not longer."),
         {Arg::Number}},
        // The editor's verdict, part by part.
        {QT_TRANSLATE_NOOP("CoreTexts", "no hero"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "no monster"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "no exit"), {}},
        {QT_TRANSLATE_N_NOOP("CoreTexts", "%n heroes"), {Arg::Number}},
        {QT_TRANSLATE_N_NOOP("CoreTexts", "%n monsters"), {Arg::Number}},
        {QT_TRANSLATE_N_NOOP("CoreTexts", "%n exits"), {Arg::Number}},
        {QT_TRANSLATE_N_NOOP("CoreTexts", "escape in %n"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("CoreTexts", "no escape"), {}},
        // Files that cannot be read or written, and why.
        // The first entry that matches is taken: a name with its reason before a name alone.
        {QT_TRANSLATE_NOOP("CoreTexts", "Cannot open file %1: %2"), {Arg::Verbatim, Arg::Text}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Cannot open file %1"), {Arg::Verbatim}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Cannot create file %1: %2"), {Arg::Verbatim, Arg::Text}},
        {QT_TRANSLATE_NOOP("CoreTexts", "a folder, not a file"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "a device, not a file"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "a pipe, not a file"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "a socket, not a file"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "not a regular file"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "no space left on the device"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "the disk quota is used up"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "permission denied"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "the file system is read-only"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "the file size limit was reached"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "the folder does not exist"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "a part of the path is not a folder"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "too many symbolic links"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "the name is too long"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "the device reported an error"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "another user's link in a shared folder, not followed"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "larger than any labyrinth (%1 bytes)"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("CoreTexts", "larger than any labyrinth (more than %1 bytes)"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("CoreTexts", "'%1' is not a valid integer value"), {Arg::Verbatim}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Range check error"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Labyrinth size %1 is out of range: rows and columns must be %2 to %3"),
         {Arg::Number, Arg::Number, Arg::Number}},
        // The random labyrinth's presets and the settings the generator refuses.
        {QT_TRANSLATE_NOOP("CoreTexts", "Easy"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Medium"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Hard"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Fiendish"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Nightmare"), {}},
        // A labyrinth's rating, as the editor's verdict ends: the rating, then its band.
        {QT_TRANSLATE_NOOP("CoreTexts", "rating %1 %2"), {Arg::Verbatim, Arg::Text}},
        {QT_TRANSLATE_NOOP("CoreTexts", "Rows and columns must be 1 to %1"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("CoreTexts", "A 1 by 1 interior has no room for two pieces"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "The least number of moves must be at least 1"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "The greatest number of moves must not be less than the least"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "The share of walls must be 0 to 100 percent"), {}},
        {QT_TRANSLATE_NOOP("CoreTexts", "The rating must run from a low to a high end within 1.0 to 10.0"), {}},
    };
    return entries;
}

QString ArgPattern(Arg arg) {
    switch (arg) {
    case Arg::Number: return QStringLiteral("(-?[0-9]+)");
    case Arg::Verbatim: return QStringLiteral("(.*)");  // greedy: a reason after it is the text's last part
    case Arg::Text: return QStringLiteral("(.+?)");
    }
    return {};
}

// The entry's source as an anchored expression: its words literally, each placeholder as what may stand there.
QRegularExpression Matcher(const QString& source, const std::vector<Arg>& args) {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9]|n)"));
    QString pattern;
    qsizetype from = 0;
    for (auto match = placeholder.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString name = found.captured(1);
        const std::size_t index = name == QLatin1String("n") ? 0 : static_cast<std::size_t>(name.toInt() - 1);
        pattern += QRegularExpression::escape(source.mid(from, found.capturedStart() - from));
        pattern += ArgPattern(index < args.size() ? args[index] : Arg::Verbatim);
        from = found.capturedEnd();
    }
    pattern += QRegularExpression::escape(source.mid(from));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

struct CompiledEntry {
    const Entry* entry;
    QString source;
    QRegularExpression matcher;
};

const std::vector<CompiledEntry>& Compiled() {
    static const std::vector<CompiledEntry> compiled = [] {
        std::vector<CompiledEntry> all;
        for (const Entry& entry : Catalogue()) {
            const QString source = QString::fromUtf8(entry.source);
            all.push_back({&entry, source, Matcher(source, entry.args)});
        }
        return all;
    }();
    return compiled;
}

QString Translate(const QString& text);

// Fills %1 to %9 in one pass, so that a "%2" inside a file name put in for %1 stays as it is.
QString Substituted(const QString& pattern, const QStringList& values) {
    QString result;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const int index = at + 1 < pattern.size() && pattern[at] == u'%' ? pattern[at + 1].digitValue() - 1 : -1;
        if (index >= 0 && index < values.size()) {
            result += values[index];
            ++at;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

QString Filled(const CompiledEntry& compiled, const QRegularExpressionMatch& match) {
    const Entry& entry = *compiled.entry;
    if (compiled.source.contains(QLatin1String("%n"))) {
        return QCoreApplication::translate(Context, entry.source, nullptr, match.captured(1).toInt());
    }
    QStringList values;
    for (std::size_t index = 0; index < entry.args.size(); ++index) {
        const QString captured = match.captured(static_cast<int>(index) + 1);
        values << (entry.args[index] == Arg::Text ? Translate(captured) : captured);
    }
    return Substituted(QCoreApplication::translate(Context, entry.source), values);
}

QString Translate(const QString& text) {
    // The move count and other bare numbers, most of what the status bar is told, have no words to translate.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isLetter(); })) return text;
    for (const CompiledEntry& compiled : Compiled()) {
        if (const QRegularExpressionMatch match = compiled.matcher.match(text); match.hasMatch()) {
            return Filled(compiled, match);
        }
    }
    return text;
}

}  // namespace

QString CoreText(const std::string& text) { return Translate(QString::fromStdString(text)); }

QString CoreText(const Message& message) { return CoreText(EnglishText(message)); }

QString GameTitle() { return CoreText("Vantor and Grusvald"); }

QString RatingShown(int tenths, const std::string& bandName) {
    return QLocale().toString(tenths / 10.0, 'f', 1) + QLatin1Char(' ') + CoreText(bandName);
}

QStringList CoreTextExamples() {
    QStringList examples;
    for (const Entry& entry : Catalogue()) {
        QStringList values;
        for (const Arg arg : entry.args) {
            values << (arg == Arg::Number     ? QStringLiteral("7")
                       : arg == Arg::Verbatim ? QStringLiteral("/tmp/labyrinth.lbr")
                                              : QStringLiteral("permission denied"));
        }
        const QString source = QString::fromUtf8(entry.source);
        examples << (source.contains(QLatin1String("%n"))
                         ? QString(source).replace(QLatin1String("%n"), values.value(0))
                         : Substituted(source, values));
    }
    return examples;
}

QString CoreFeedback(const std::string& verdict) {
    QStringList parts = QString::fromStdString(verdict).split(QStringLiteral(", "));
    for (QString& part : parts) part = Translate(part);
    return parts.join(QStringLiteral(", "));
}

QString CoreFeedback(const Message& verdict) { return CoreFeedback(EnglishText(verdict)); }

}  // namespace vg::ui
