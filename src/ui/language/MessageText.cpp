// One switch over every message id: a new id does not build until the window says it (-Wswitch).
#include "language/MessageText.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <QStringList>
#include <cstdint>
#include <string>

namespace vg::ui {

namespace {

// The context the core's texts have kept in the translations since the window first translated them.
constexpr const char* Context = "CoreTexts";

// The source text is itself the key, so it must match the catalogue character for character; a
// text without a translation comes back as its source, with %1 and the like still in it for the
// caller to fill. The literal is marked with QT_TRANSLATE_NOOP at the call, because lupdate cannot
// find it through this parameter. Nothing is kept between calls, so a translator installed later
// takes effect at the next call.
QString Tr(const char* source) { return QCoreApplication::translate(Context, source); }

// %Ln in the source is the count in the locale's digits, and picks the plural form.
QString TrCount(const char* source, std::int64_t count) {
    // Qt takes the count as an int, so it must fit one. It must not be negative either: -1 is Qt's
    // own default for "no count", and a negative count leaves "%Ln" standing in the text. The
    // sources are marked with QT_TRANSLATE_N_NOOP, which makes lupdate record plural forms for
    // them.
    return QCoreApplication::translate(Context, source, nullptr, static_cast<int>(count));
}

// The reader of whole-number arguments, for both the shown numbers and the plural counts. A
// missing argument throws std::out_of_range and one of another kind std::bad_variant_access, so a
// message must carry its arguments in the order and of the kinds that its case below reads.
std::int64_t CountArg(const Message& message, std::size_t index) {
    return std::get<std::int64_t>(message.args.at(index));
}

// Written in the default locale, group separators included: 12345 is "12,345" in US English and
// "12.345" in German. Text that must keep its exact digits therefore travels as a string and goes
// through Verbatim.
QString Number(const Message& message, std::size_t index) {
    return QLocale().toString(static_cast<qlonglong>(CountArg(message, index)));
}

// The bytes are read as UTF-8 and never looked up in the translations, so names and foreign texts
// come out as the message holds them.
QString Verbatim(const Message& message, std::size_t index) {
    return QString::fromStdString(std::get<std::string>(message.args.at(index)));
}

// The rating travels as whole tenths, and dividing by 10.0 rather than 10 keeps the fraction. The
// one fixed decimal keeps a trailing zero: 45 gives "4.5" and 40 gives "4.0", with a comma for the
// point where the locale writes one.
QString Rating(const Message& message, std::size_t index) {
    return QLocale().toString(std::get<Tenths>(message.args.at(index)).value / 10.0, 'f', 1);
}

// Parts are messages in their own right, translated by a call back into MessageText, and are
// counted apart from the arguments: index 0 here is the first part, whatever arguments there are.
// A missing part throws std::out_of_range.
QString Part(const Message& message, std::size_t index) { return MessageText(message.parts.at(index)); }

// NativeText gives the key as the platform's menus write it, which on macOS can be a symbol
// instead of a word.
QString KeyName(Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

// The play keys by the names the menus give keys; the commands without one by their menu path.
QString CommandText(CommandName command) {
    // There is no default, so that -Wswitch also reports a command added without a name here.
    switch (command) {
    case CommandName::OpenFile: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "File › Open"));
    case CommandName::ContinueJourney: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Levels › Continue"));
    case CommandName::UndoMove: return KeyName(Qt::Key_Backspace);
    // Qt spells Key_Enter "Enter" and Key_Return "Return", so exchanging the two would change the
    // word the player reads.
    case CommandName::Restart: return KeyName(Qt::Key_Enter);
    // A combination of modifier and key does not fit KeyName, which takes a single key. This reads
    // "Ctrl+Z" on Linux and Windows and as the Command key with Z on macOS.
    case CommandName::UndoMoveShortcut: return QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText);
    }
    // Reached with a value that is none of the enumerators; the sentence around it then has a gap
    // where the key would stand.
    return {};
}

// Messages carry a command and not its key's name, so the same message can name the key as this
// platform writes it and the menu path in the player's language.
QString Command(const Message& message, std::size_t index) {
    return CommandText(std::get<CommandName>(message.args.at(index)));
}

// Each part brings its own full stop, so a space is enough between them: HeroAt with 2 and 3, then
// NoMonster, reads "Hero at row 2, column 3. No monster." A message without parts gives an empty
// text.
QString Sentences(const Message& message) {
    QStringList sentences;
    for (const Message& part : message.parts) sentences << MessageText(part);
    return sentences.join(QLatin1Char(' '));
}

// "up and left", "up, down and left".
QString SideList(const Message& message) {
    // The list needs at least two sides: takeLast must not be called on an empty list, and a
    // single side would leave nothing before the "and". One side has messages of its own,
    // WallToThe and CellWall.
    QStringList sides;
    for (const Message& part : message.parts) sides << MessageText(part);
    // The last side is taken out before the rest are joined, so it is not said twice: up, down,
    // left becomes "up, down" and "left", and then "up, down and left".
    const QString last = sides.takeLast();
    return Tr(QT_TRANSLATE_NOOP("CoreTexts", "%1 and %2")).arg(sides.join(QStringLiteral(", ")), last);
}

// "walls up and left; monster here; exit down".
QString CellParts(const Message& message) {
    // The semicolon keeps the parts apart where one of them has commas of its own, as "walls up,
    // down and left" does.
    QStringList parts;
    for (const Message& part : message.parts) parts << MessageText(part);
    return parts.join(QStringLiteral("; "));
}

// Every part is translated before the joining, so a comma inside a translated part does no harm
// here, whereas CoreFeedback has to split a finished text at its commas. One part stands without a
// separator, and none gives an empty text.
QString JoinedParts(const Message& message) {
    QStringList parts;
    for (const Message& part : message.parts) parts << MessageText(part);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// Every placeholder is filled in one pass (QString::arg with several strings), so that a "%2" or a ": " in a file
// name stays part of the name.
QString MessageText(const Message& message) {
    // Each case fixes which arguments and parts its message must have, and at what index.
    // Placeholders are numbered from 1 in the order of the values handed to arg, which need not be
    // the order inside the message. A message with too few values throws from the helpers and does
    // not come out half filled.
    switch (message.id) {
    case MessageId::MissingHero: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Where is Vantor?"));
    case MessageId::MissingExit: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Exit not found!!!"));
    case MessageId::MissingMonster: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "From who run away?"));
    case MessageId::ErrorFile: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Error File!!!"));
    case MessageId::NoFileNameYet: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "oi oi oi"));
    case MessageId::NotAPiece: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "ou nou!"));
    case MessageId::FindSolution: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Find solution!"));
    case MessageId::FindBetterSolution: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Find better solution!"));
    case MessageId::SaveLabyrinthAndSolution:
        // The leading spaces and the spelling belong to the key. Changing either one here makes a
        // new text, which stays untranslated until the catalogue has it too.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "            Save labirint and solution?"));
    case MessageId::SaveSolution: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "\t   Save solution?"));
    case MessageId::GameTitle: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Vantor and Grusvald"));
    case MessageId::SolverTreeSize:
        // The key is Russian, so with no translation loaded the box speaks Russian even in an
        // otherwise English window.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Всего %1 вершин.\nГлубина дерева=%2"))
            .arg(Number(message, 0), Number(message, 1));
    case MessageId::SolverSolution:
        // "%Ln" makes this a different key from the "%n" text in CoreTexts.cpp, so the two have
        // separate entries in the translations. The same holds for the other counted texts here.
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "Решение в %Ln ходов."), CountArg(message, 0));
    case MessageId::SolverNoSolution: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Решения нет."));
    case MessageId::ModePlay: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Play"));
    case MessageId::ModeEdit: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Edit"));
    case MessageId::ModeDeadEnd: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Dead-end"));
    case MessageId::ModeExit: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Exit"));
    // This differs from ModeDeadEnd's "Dead-end" by one capital, which is enough to make it a
    // separate key with a translation of its own.
    case MessageId::CaughtMode: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Dead-End"));
    // There are no words to translate, just two numbers in the locale's form: 10 and 12 give
    // "10x12".
    case MessageId::SizePanel: return Number(message, 0) + QLatin1Char('x') + Number(message, 1);
    case MessageId::CountPanel: return Number(message, 0);
    case MessageId::NoSolutionPanel: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no"));
    case MessageId::NoEscapePlayAnyway:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "This labyrinth has no escape. Play it anyway?"));
    case MessageId::SavedWithoutEscape:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Saved; this labyrinth has no escape yet"));
    case MessageId::NoLabyrinthToSolve:
        // The menu paths are filled in from their own translations, so the sentence cannot name a
        // menu differently from CommandText. In English it reads "No labyrinth to solve: open one
        // with File › Open or Levels › Continue".
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "No labyrinth to solve: open one with %1 or %2"))
            .arg(Command(message, 0), Command(message, 1));
    case MessageId::NoEscapeFromHere: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "No escape from here: take moves back"));
    case MessageId::CaughtHelp:
        // The order of the arguments carries the meaning: the command that takes the move back
        // comes first, the one that starts again second. With UndoMove and Restart this names
        // Backspace and Enter.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Caught: %1 takes the move back, %2 starts again"))
            .arg(Command(message, 0), Command(message, 1));
    case MessageId::EscapedHelp:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Escaped: %1 starts again")).arg(Command(message, 0));
    case MessageId::NoEscapeAtAll: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "This labyrinth has no escape."));
    case MessageId::ShortestNotLonger:
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts",
                                           "The shortest escape takes %Ln moves; the recorded solution is not longer."),
                       CountArg(message, 0));
    case MessageId::SaveChanges: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Save changes?"));
    case MessageId::EscapeShownOnBoard:
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "The shortest escape is drawn on the board: %Ln moves."),
                       CountArg(message, 0));
    case MessageId::NoEscapeToShow: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "There is no escape to show."));
    case MessageId::CannotOpenFile:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Cannot open file %1")).arg(Verbatim(message, 0));
    case MessageId::CannotOpenFileBecause:
        // Both indexes are 0 because the name is the first argument and the reason the first part.
        // The name "a.lbr" with ReasonPermissionDenied reads "Cannot open file a.lbr: permission
        // denied".
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Cannot open file %1: %2"))
            .arg(Verbatim(message, 0), Part(message, 0));
    case MessageId::CannotCreateFile:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Cannot create file %1: %2"))
            .arg(Verbatim(message, 0), Part(message, 0));
    // The reasons are fragments, in lower case and without a full stop, because they are read
    // after the colon of a "Cannot open" or "Cannot create" text.
    case MessageId::ReasonFolder: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "a folder, not a file"));
    case MessageId::ReasonDevice: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "a device, not a file"));
    case MessageId::ReasonPipe: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "a pipe, not a file"));
    case MessageId::ReasonSocket: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "a socket, not a file"));
    case MessageId::ReasonNotRegularFile: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "not a regular file"));
    case MessageId::ReasonNoSpace: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no space left on the device"));
    case MessageId::ReasonQuotaUsedUp: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the disk quota is used up"));
    case MessageId::ReasonPermissionDenied: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "permission denied"));
    case MessageId::ReasonReadOnlyFileSystem: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the file system is read-only"));
    case MessageId::ReasonFileSizeLimit: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the file size limit was reached"));
    case MessageId::ReasonNoSuchFolder: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the folder does not exist"));
    case MessageId::ReasonPathNotAFolder:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "a part of the path is not a folder"));
    case MessageId::ReasonTooManyLinks: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "too many symbolic links"));
    case MessageId::ReasonNameTooLong: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the name is too long"));
    case MessageId::ReasonDeviceError: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the device reported an error"));
    case MessageId::ReasonLinkNotFollowed:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "another user's link in a shared folder, not followed"));
    case MessageId::ReasonChangedWhileOpened:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the file changed while it was opened"));
    case MessageId::ReasonNoSuchFile: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no such file"));
    case MessageId::ReasonNoName: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no file name given"));
    case MessageId::ReasonTooLarge:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "larger than any labyrinth (%1 bytes)")).arg(Number(message, 0));
    case MessageId::ReasonLargerThan:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "larger than any labyrinth (more than %1 bytes)"))
            .arg(Number(message, 0));
    // This reason arrives as finished text and is passed on untranslated, so it may be in another
    // language than the sentence around it.
    case MessageId::ReasonPlatform: return Verbatim(message, 0);
    case MessageId::NotAnInteger:
        // The refused value is a string, since it could not be read as a number; Number would
        // throw on it.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "'%1' is not a valid integer value")).arg(Verbatim(message, 0));
    case MessageId::RangeCheckError: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Range check error"));
    case MessageId::SizeOutOfRange:
        // The refused size comes first, then the lower and the upper bound. The bounds come with
        // the message, so a changed limit needs no new translation.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts",
                                    "Labyrinth size %1 is out of range: rows and columns must be %2 to %3"))
            .arg(Number(message, 0), Number(message, 1), Number(message, 2));
    case MessageId::CannotSolveHeroes:
        // The number stands at the end with no noun after it, so the sentence needs no plural form
        // and a plain Number will do: "it holds 0." and "it holds 2." are both right.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts",
                                    "Cannot solve: the labyrinth must hold exactly one hero, it holds %1."))
            .arg(Number(message, 0));
    case MessageId::CannotSolveMonsters:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts",
                                    "Cannot solve: the labyrinth must hold exactly one monster, it holds %1."))
            .arg(Number(message, 0));
    case MessageId::CannotSolveExits:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts",
                                    "Cannot solve: the labyrinth must hold exactly one exit, it holds %1."))
            .arg(Number(message, 0));
    // The verdict has no words of its own. VerdictEscapeIn with 12, followed by VerdictRating with
    // 45 tenths and BandMedium, reads "escape in 12, rating 4.5 Medium".
    case MessageId::EditVerdict: return JoinedParts(message);
    case MessageId::VerdictNoHero: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no hero"));
    case MessageId::VerdictNoMonster: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no monster"));
    case MessageId::VerdictNoExit: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no exit"));
    case MessageId::VerdictHeroes: return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "%Ln heroes"), CountArg(message, 0));
    case MessageId::VerdictMonsters:
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "%Ln monsters"), CountArg(message, 0));
    case MessageId::VerdictExits: return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "%Ln exits"), CountArg(message, 0));
    case MessageId::VerdictEscapeIn:
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "escape in %Ln"), CountArg(message, 0));
    case MessageId::VerdictOnlyEscapeIn:
        // The remark in brackets is part of the one source text and not joined on afterwards, so a
        // translation can place and inflect it as its language needs.
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "escape in %Ln (the only one)"), CountArg(message, 0));
    case MessageId::VerdictEqualEscapes:
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "%Ln equal escapes"), CountArg(message, 0));
    case MessageId::VerdictAtLeastEqualEscapes:
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "at least %Ln equal escapes"), CountArg(message, 0));
    case MessageId::VerdictNoEscape: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no escape"));
    case MessageId::VerdictRating:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "rating %1 %2")).arg(Rating(message, 0), Part(message, 0));
    case MessageId::EditChangedPuzzle:
        // The placeholders run one ahead of the arguments, because the part takes %1: arguments 0
        // and 1 are whole numbers for %2 and %3, and 2 and 3 are tenths for %4 and %5.
        // EditMirrored with 12, 14, 45 and 50 reads "mirrored: escape 12 → 14, rating 4.5 → 5.0".
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "%1: escape %2 → %3, rating %4 → %5"))
            .arg(Part(message, 0), Number(message, 0), Number(message, 1), Rating(message, 2), Rating(message, 3));
    case MessageId::EditLostEscape:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "%1: escape %2 → none")).arg(Part(message, 0), Number(message, 0));
    case MessageId::EditCleared: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "walls cleared"));
    case MessageId::EditMirrored: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "mirrored"));
    case MessageId::EditRotated: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "rotated"));
    case MessageId::EditResized: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "resized"));
    case MessageId::EditDroppedHero: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the resize dropped the hero"));
    case MessageId::EditDroppedMonster: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the resize dropped the monster"));
    case MessageId::EditDroppedExit: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the resize dropped the exit"));
    case MessageId::VerdictSolutionDropped:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the recorded solution no longer escapes"));
    // The same two values as in VerdictRating without the word before them, so 45 with BandMedium
    // is "4.5 Medium". Number and band are joined here, and a translation cannot reorder them.
    case MessageId::RatingWithBand: return Rating(message, 0) + QLatin1Char(' ') + Part(message, 0);
    case MessageId::BandEasy: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Easy"));
    case MessageId::BandMedium: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Medium"));
    case MessageId::BandHard: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Hard"));
    case MessageId::BandFiendish: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Fiendish"));
    case MessageId::BandNightmare: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Nightmare"));
    case MessageId::GeneratorRowsAndColumns:
        // The upper bound comes with the message, while the lower one is written into the text.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Rows and columns must be 1 to %1")).arg(Number(message, 0));
    case MessageId::GeneratorOneByOne:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "A 1 by 1 interior has no room for two pieces"));
    case MessageId::GeneratorLeastMoves:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The least number of moves must be at least 1"));
    case MessageId::GeneratorGreatestMoves:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The greatest number of moves must not be less than the least"));
    case MessageId::GeneratorPlainRun:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The most moves in a row without a decision must be at least 0"));
    case MessageId::GeneratorWallShare:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The share of walls must be 0 to 100 percent"));
    case MessageId::GeneratorRatingRange:
        // These limits are words of the text and do not go through Rating, so each translation
        // writes its own decimal sign. A change of the limits means a new source text and new
        // translations.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The rating must run from a low to a high end within 1.0 to 10.0"));
    case MessageId::Sentences: return Sentences(message);
    case MessageId::BoardSize:
        // Rows come before columns, as they do in the other texts that give a place.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Labyrinth of %1 rows and %2 columns."))
            .arg(Number(message, 0), Number(message, 1));
    case MessageId::InPlayMode: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Play mode."));
    case MessageId::InEditMode: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Edit mode."));
    case MessageId::HeroIsCaught: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The hero is caught."));
    case MessageId::HeroHasEscaped: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The hero has escaped."));
    case MessageId::NoHero: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "No hero."));
    case MessageId::HeroAt:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Hero at row %1, column %2."))
            .arg(Number(message, 0), Number(message, 1));
    case MessageId::MonsterAt:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Monster at row %1, column %2."))
            .arg(Number(message, 0), Number(message, 1));
    case MessageId::NoMonster: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "No monster."));
    case MessageId::NoExit: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "No exit."));
    //: Where the exit lies: the direction to step from the cell of the labyrinth's edge in that column or row
    case MessageId::ExitOnTop:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Exit up from column %1.")).arg(Number(message, 0));
    case MessageId::ExitOnBottom:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Exit down from column %1.")).arg(Number(message, 0));
    case MessageId::ExitOnLeft:
        // The argument changes its meaning with the side: a column for an exit at the top or
        // bottom, a row for one at the left or right. The message holds a bare number, so a mix-up
        // would go unnoticed here.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Exit left from row %1.")).arg(Number(message, 0));
    case MessageId::ExitOnRight:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Exit right from row %1.")).arg(Number(message, 0));
    case MessageId::MovedUp: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Moved up."));
    case MessageId::MovedDown: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Moved down."));
    case MessageId::MovedLeft: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Moved left."));
    case MessageId::MovedRight: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Moved right."));
    case MessageId::StayedWhereYouAre: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Stayed where you are."));
    case MessageId::Blocked: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Blocked."));
    case MessageId::BlockedByWall: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Blocked by a wall."));
    case MessageId::BlockedByMonster: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Blocked by the monster."));
    case MessageId::CaughtByMonster: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Caught by the monster."));
    // The English singular apart: the source is the English, and no English translation is loaded.
    case MessageId::EscapedIn:
        // One move takes a plain text with the digit written in it, so translations need this
        // entry beside the counted one. Every other count goes on to the plural forms: 7 gives
        // "Escaped in 7 moves.", and 21 still gets the form its language has for 21.
        if (CountArg(message, 0) == 1) return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Escaped in 1 move."));
        return TrCount(QT_TRANSLATE_N_NOOP("CoreTexts", "Escaped in %Ln moves."), CountArg(message, 0));
    case MessageId::MoveTakenBack: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Move taken back."));
    case MessageId::StartedAgain: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Started again."));
    case MessageId::LabyrinthOpened: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Opened %1.")).arg(Verbatim(message, 0));
    case MessageId::NewLabyrinth: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "New labyrinth."));
    //: A side of a cell, the direction of a step ("Walls up and left.", "The exit is one step up.")
    case MessageId::SideUp: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "up"));
    //: A side of a cell, the direction of a step
    case MessageId::SideDown: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "down"));
    //: A side of a cell, the direction of a step
    case MessageId::SideLeft: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "left"));
    //: A side of a cell, the direction of a step
    case MessageId::SideRight: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "right"));
    case MessageId::NoWallsAround: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "No walls around the hero."));
    case MessageId::WallsOnEverySide: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Walls on every side."));
    case MessageId::WallToThe: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Wall %1.")).arg(Part(message, 0));
    // From two sides on the list is built by SideList: SideUp and SideLeft give "Walls up and
    // left." A single side has to come as WallToThe, and no walls or walls all round have texts
    // without a list.
    case MessageId::WallsToThe: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Walls %1.")).arg(SideList(message));
    case MessageId::ExitToThe:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The exit is one step %1.")).arg(Part(message, 0));
    case MessageId::MonsterNextTo:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The monster is one step %1.")).arg(Part(message, 0));
    case MessageId::CaughtAt:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Caught at row %1, column %2."))
            .arg(Number(message, 0), Number(message, 1));
    case MessageId::HintStay: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Hint: stay where you are."));
    case MessageId::HintUp: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Hint: up."));
    case MessageId::HintDown: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Hint: down."));
    case MessageId::HintLeft: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Hint: left."));
    case MessageId::HintRight: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Hint: right."));
    case MessageId::ChaptersBadLine:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts",
                                    "chapters.txt, line %1: a chapter is FIRST-LAST (two digits each), a "
                                    "tab, its title, a tab and its idea"))
            .arg(Number(message, 0));
    case MessageId::ChapterEndsBeforeItBegins:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts",
                                    "chapters.txt, line %1: the chapter's last level comes before its first"))
            .arg(Number(message, 0));
    case MessageId::ChaptersOutOfOrder:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "chapters.txt, line %1: the chapter begins before the one above it"))
            .arg(Number(message, 0));
    case MessageId::ChaptersOverlap:
        // The line is a number, but the level is a string, so a level written "07" keeps its zero,
        // which Number would drop.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "chapters.txt, line %1: level %2 is already in the chapter above"))
            .arg(Number(message, 0), Verbatim(message, 1));
    case MessageId::ChaptersGap:
        return Tr(QT_TRANSLATE_NOOP(
                      "CoreTexts",
                      "chapters.txt, line %1: level %2 is in no chapter, between this one and the one above"))
            .arg(Number(message, 0), Verbatim(message, 1));
    case MessageId::ChapterLevelMissing:
        return Tr(QT_TRANSLATE_NOOP(
                      "CoreTexts", "chapters.txt, line %1: the chapter names level %2, which the folder does not hold"))
            .arg(Number(message, 0), Verbatim(message, 1));
    case MessageId::LevelInNoChapter:
        // No line number here: the level's name is the first argument, unlike in the chapters.txt
        // messages above, where it comes second.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "chapters.txt: no chapter holds %1")).arg(Verbatim(message, 0));
    case MessageId::LevelNumberTwice:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Two levels are numbered %1")).arg(Verbatim(message, 0));
    case MessageId::ChapterOpens:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "New chapter, %1: %2"))
            .arg(Verbatim(message, 0), Verbatim(message, 1));
    case MessageId::WayOutLost:
        // The message chooses which of the two names for taking a move back is shown: UndoMove
        // gives Backspace, UndoMoveShortcut the combination with Z.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "No way out from here any more: %1 takes the move back"))
            .arg(Command(message, 0));
    case MessageId::CodeMissing: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "No labyrinth code found"));
    case MessageId::CodeBadLength:
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The labyrinth code is cut short or has a character too many"));
    case MessageId::CodeBadCharacter:
        // The character comes as a UTF-8 string, so one that takes several bytes is still shown
        // whole. Its position is the second argument, a number.
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "The labyrinth code cannot hold \"%1\" (character %2)"))
            .arg(Verbatim(message, 0), Number(message, 1));
    //: A cell the review cursor or the editor's cursor is on: its row, its column, then what is said of it
    case MessageId::CellAt:
        // Every part goes into %3, and at least one is needed, or nothing stands between the colon
        // and the full stop. With 2 and 3, CellWalls of SideUp and SideLeft, CellMonsterHere and
        // CellExitBeside of SideDown, it reads "Row 2, column 3: walls up and left; monster here;
        // exit down."
        return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Row %1, column %2: %3."))
            .arg(Number(message, 0), Number(message, 1), CellParts(message));
    // The Cell texts are fragments to stand inside CellAt, so they have neither a capital nor a
    // full stop; the full sentences about the hero's walls are separate keys.
    case MessageId::CellNoWalls: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "no walls"));
    case MessageId::CellWall: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "wall %1")).arg(Part(message, 0));
    case MessageId::CellWalls: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "walls %1")).arg(SideList(message));
    case MessageId::CellWallsEverySide: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "walls on every side"));
    case MessageId::CellHeroHere: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "hero here"));
    case MessageId::CellMonsterHere: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "monster here"));
    case MessageId::CellCaughtHere: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "the hero caught here"));
    case MessageId::CellExitHere: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "exit here"));
    //: The exit beside the cell, one step in the direction
    case MessageId::CellExitBeside: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "exit %1")).arg(Part(message, 0));
    case MessageId::EdgeOfLabyrinth: return Tr(QT_TRANSLATE_NOOP("CoreTexts", "Edge of the labyrinth."));
    // The end mark of the ids is no message. It is named here because a default in its place would
    // silence the warning about a forgotten id.
    case MessageId::IdCount: break;
    }
    // IdCount and values outside the enumeration end here and give an empty text.
    return {};
}

// The title goes through the same case as the message GameTitle, so both share one translation. It
// is looked up at each call and follows the language loaded at that moment.
QString GameTitle() { return MessageText(Say(MessageId::GameTitle)); }

}  // namespace vg::ui
