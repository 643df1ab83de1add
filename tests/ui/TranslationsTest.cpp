// Under each language the game ships, every text of the main window, its dialogs and the levels window is in that
// language, Qt's own buttons too, and every control a screen reader reaches has a name. The walk finds whatever
// widgets and actions there are, so that new ones are held to it without a line here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

#include "JourneyFixture.h"
#include "MessageCases.h"
#include "ScratchSettings.h"
#include "language/ElidingLabel.h"
#include "language/MessageText.h"
#include "language/Translations.h"

namespace vg::ui::test {
namespace {

// What may stay as English has it: the names of the game and its pieces, words the languages share, and
// what is code or an address rather than words (a vantor-cli command, a file's path, a web address).
// Names, and words that German spells as English does.
const QStringList AllowedWords{QStringLiteral("Vantor"),  QStringLiteral("Grusvald"), QStringLiteral("OK"),
                               QStringLiteral("Version"), QStringLiteral("Editor"),   QStringLiteral("Animation"),
                               QStringLiteral("Normal"),  QStringLiteral("Labyrinth")};
const QString MakersName = QStringLiteral(" Vantor and Grusvald team ");

bool LeftInEnglish(const QString& english, const QString& shown) {
    if (shown != english) return false;
    QString rest = QString(shown).remove(QLatin1Char('&'));
    rest.remove(QRegularExpression(QStringLiteral("vantor-cli .*")));
    rest.remove(QRegularExpression(QStringLiteral("\\S*[/@.]\\w\\S*")));
    for (const QString& word : AllowedWords) rest.remove(QRegularExpression("\\b" + word + "\\b"));
    return rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

// Every text a widget shows or tells, under a path that names it the same way in every window built alike.
using Texts = QMap<QString, QString>;

// The menu of the titles that do not fit the bar: Qt's own, holding the same titles, as many as the language's
// widths push out.
bool IsOverflowMenu(const QWidget& parent, const QObject& child) {
    const auto* bar = qobject_cast<const QMenuBar*>(&parent);
    const auto* menu = qobject_cast<const QMenu*>(&child);
    if (!bar || !menu) return false;
    for (const QAction* title : bar->actions()) {
        if (title->menu() == menu) return false;
    }
    return true;
}

void AddWidgetTexts(const QWidget& widget, const QString& path, Texts& texts) {
    const auto add = [&](const QString& what, const QString& text) {
        if (!text.isEmpty()) texts.insert(path + ":" + what, text);
    };
    if (widget.isWindow()) add("title", widget.windowTitle());
    add("tooltip", widget.toolTip());
    add("name", widget.accessibleName());
    add("description", widget.accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) add("text", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) add("text", button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) add("title", group->title());
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < combo->count(); ++i) add("item" + QString::number(i), combo->itemText(i));
    }
    if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
        for (int i = 0; i < table->columnCount(); ++i) {
            add("header" + QString::number(i), table->horizontalHeaderItem(i)->text());
        }
    }
    const QList<QAction*> actions = widget.actions();
    for (int i = 0; i < actions.size(); ++i) add("action" + QString::number(i), actions[i]->text());
    int index = 0;
    for (const QObject* child : widget.children()) {
        if (IsOverflowMenu(widget, *child)) continue;
        if (const auto* childWidget = qobject_cast<const QWidget*>(child)) {
            AddWidgetTexts(*childWidget,
                           path + "/" + childWidget->metaObject()->className() + "#" + QString::number(index++), texts);
        }
    }
}

// The roles of what a screen reader lets the player act on or read as a whole.
bool IsControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ProgressBar:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::Canvas:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::Graphic:
    case QAccessible::ColumnHeader: return true;
    default: return false;
    }
}

// The controls without a name in the accessibility tree below `node`, and any hidden widget that is in it.
void FindUnnamed(QAccessibleInterface* node, const QString& path, QStringList& faults) {
    if (!node) return;
    const QString here = path + "/" + QString::number(node->role(), 16);
    if (IsControl(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) faults << here + " has no name";
    // A window is hidden until it is opened, and a menu until it pops up: only what lies in a window is checked.
    const auto* widget = qobject_cast<const QWidget*>(node->object());
    if (widget && widget->isHidden() && !widget->isWindow()) {
        faults << here + " (" + widget->metaObject()->className() + ") is hidden but in the tree";
    }
    // A table's cells and rows name their own contents, an empty cell included; its column headers are checked.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child && child->role() != QAccessible::Cell && child->role() != QAccessible::Row) {
            FindUnnamed(child, here, faults);
        }
    }
}

// One main window in the state the walk looks at: Edit mode with its verdict, the levels window filled.
struct WalkedWindow {
    explicit WalkedWindow(const QString& packFolder) : form(std::make_unique<ScriptedDialogs>(script)) {
        form.Edit1Click();
        QCoreApplication::processEvents();  // the verdict is worked out once the events waiting are handled
        form.JourneyState().Levels().ShowFolder(packFolder, QString());
    }
    Texts Walk() const {
        Texts texts;
        AddWidgetTexts(form, "main", texts);
        return texts;
    }
    DialogScript script;
    TMainForm form;
};

class Languages : public testing::TestWithParam<const char*> {
protected:
    ~Languages() override { QLocale::setDefault(QLocale::c()); }

    ScratchSettings settings;
};

TEST_P(Languages, NoTextOfTheWindowItsDialogsOrTheLevelsWindowIsLeftInEnglish) {
    const QString pack = QStringLiteral(VG_PACK_FOLDER_FOR_TESTS);
    const Texts english = WalkedWindow(pack).Walk();
    ASSERT_GT(english.size(), 100) << "the walk found the window's texts";

    const QLocale locale(QString::fromLatin1(GetParam()));
    QLocale::setDefault(locale);
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(locale);
    ASSERT_TRUE(translations.GameTranslated());
    const Texts shown = WalkedWindow(pack).Walk();
    // The same widgets in both languages; a text that grew has its whole in the tooltip as well.
    for (auto text = english.constBegin(); text != english.constEnd(); ++text) {
        EXPECT_TRUE(shown.contains(text.key())) << text.key().toStdString() << " " << text.value().toStdString();
    }
    for (auto text = shown.constBegin(); text != shown.constEnd(); ++text) {
        EXPECT_FALSE(LeftInEnglish(english.value(text.key()), text.value()))
            << text.key().toStdString() << ": " << text.value().toStdString();
    }
    // Qt's own buttons, in its message boxes and file dialogs, speak the same language.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_P(Languages, TextsThatGrowWidenTheSizeDialogAndElideInTheStatusPanelsWithTheWholeTextAsTooltip) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(locale);
    DialogScript script;
    TMainForm form(std::make_unique<ScriptedDialogs>(script));
    const TSizeForm& size = form.SizeForm();
    for (const ElidingLabel* label : size.findChildren<ElidingLabel*>()) {
        EXPECT_EQ(label->text(), label->WholeText());
        EXPECT_LE(label->geometry().right(), size.CSR().x()) << label->WholeText().toStdString();
    }
    for (const QPushButton* button : {&size.Button1(), &size.Button2()}) {
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        EXPECT_LE(button->geometry().right(), size.width() - 1);
    }
    const QString caught = MessageText(Say(MessageId::CaughtMode));
    form.StatusBar1().SetText(StatusPanel::Mode, caught + caught);
    const auto* mode = form.StatusBar1().findChildren<ElidingLabel*>()[static_cast<int>(StatusPanel::Mode)];
    EXPECT_TRUE(mode->text().endsWith(QChar(0x2026))) << mode->text().toStdString();
    EXPECT_TRUE(mode->toolTip().startsWith(caught + caught + QLatin1Char('\n'))) << mode->toolTip().toStdString();
}

// The About box widens for a translation longer than its cells, so that no text is cut off; English keeps the
// original's size.
TEST_P(Languages, TheAboutBoxShowsEveryTextWhole) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(locale);
    DialogScript script;
    TMainForm form(std::make_unique<ScriptedDialogs>(script));
    const TAboutForm& about = form.AboutForm();
    for (const ElidingLabel* label : about.findChildren<ElidingLabel*>()) {
        EXPECT_EQ(label->text(), label->WholeText());
        EXPECT_LE(label->geometry().right(), about.width() - 1) << label->WholeText().toStdString();
    }
    EXPECT_LE(about.Button1().geometry().right(), about.width() - 1);
    EXPECT_NE(about.findChildren<ElidingLabel*>()[1]->text(), MakersName) << "the makers' line is translated";
}

// The mode panel keeps the original's width: each mode's word fits it whole at zoom 1.
TEST_P(Languages, TheModePanelShowsEveryModeWhole) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(locale);
    DialogScript script;
    TMainForm form(std::make_unique<ScriptedDialogs>(script));
    form.show();
    const auto* mode = form.StatusBar1().findChildren<ElidingLabel*>()[static_cast<int>(StatusPanel::Mode)];
    for (const MessageId id : {MessageId::ModePlay, MessageId::ModeEdit, MessageId::ModeDeadEnd, MessageId::ModeExit,
                               MessageId::CaughtMode}) {
        form.StatusBar1().SetText(StatusPanel::Mode, MessageText(Say(id)));
        EXPECT_EQ(mode->text(), mode->WholeText());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Languages, testing::Values("de_DE", "ru_RU"));

// English too, the source of the others.
using NamedControls = Languages;

TEST_P(NamedControls, EveryControlAScreenReaderReachesHasANameAndNoHiddenWidgetIsInTheTree) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(locale);
    WalkedWindow window(QStringLiteral(VG_PACK_FOLDER_FOR_TESTS));
    TMainForm& form = window.form;
    form.show();
    QStringList faults;
    FindUnnamed(QAccessible::queryAccessibleInterface(&form), "main", faults);
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&form.SizeForm(), &form.AboutForm(), &form.RandomForm(),
                                         &form.JourneyState().Levels(), &form.JourneyState().HowToPlayBox()}) {
        FindUnnamed(QAccessible::queryAccessibleInterface(dialog), dialog->metaObject()->className(), faults);
    }
    for (QMenu* menu : form.findChildren<QMenu*>()) {
        FindUnnamed(QAccessible::queryAccessibleInterface(menu), menu->title(), faults);
    }
    EXPECT_EQ(faults.join('\n').toStdString(), "");
}

// The text a label shows, as a reader should find it: the whole of an elided one (or what shows before "…"), a rich
// one as plain text, a mnemonic's ampersand left out.
QString ShownText(const QLabel& label) {
    const auto* eliding = qobject_cast<const ElidingLabel*>(&label);
    QString text = eliding ? eliding->WholeText() : label.text();
    if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (text.endsWith(QChar(0x2026))) text.chop(1);
    return text.remove(QLatin1Char('&')).simplified();
}

// A label's accessible name may add to its text ("Moves: 4"), never replace it: Qt 6.4 gives readers a label's
// name and no text of its own.
TEST_P(NamedControls, EveryLabelShowsItsTextToReaders) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(locale);
    WalkedWindow window(QStringLiteral(VG_PACK_FOLDER_FOR_TESTS));
    TMainForm& form = window.form;
    form.show();
    form.JourneyState().Tell(QStringLiteral("A note over the board"));
    QStringList faults;
    form.JourneyState().Levels().ShowFolder(QStringLiteral(VG_PACK_FOLDER_FOR_TESTS), QString());
    for (QWidget* top :
         std::initializer_list<QWidget*>{&form, &form.SizeForm(), &form.AboutForm(), &form.RandomForm(),
                                         &form.JourneyState().HowToPlayBox(), &form.JourneyState().Levels()}) {
        for (const QLabel* label : top->findChildren<QLabel*>()) {
            if (label->window() != top) continue;
            const QString shown = ShownText(*label);
            const QString name = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                                     ->text(QAccessible::Name)
                                     .remove(QLatin1Char('&'))
                                     .simplified();
            if (!shown.isEmpty() && !name.contains(shown)) {
                faults << QStringLiteral("%1: \"%2\" hides \"%3\"")
                              .arg(top->metaObject()->className(), name, shown.left(40));
            }
        }
    }
    EXPECT_EQ(faults.join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, NamedControls, testing::Values("en_US", "de_DE", "ru_RU"));

// Every message id of the core in the language: none left in English but for proper names and shared words, and
// the platform's own words for a rare error, which the game shows as the platform gives them.
TEST_P(Languages, EveryMessageOfTheCoreIsShownInTheLanguage) {
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(QLocale(QString::fromLatin1(GetParam())));
    ASSERT_TRUE(translations.GameTranslated());
    for (const vg::test::MessageCase& c : vg::test::MessageCases()) {
        if (c.message.id == MessageId::ReasonPlatform) continue;
        EXPECT_FALSE(LeftInEnglish(QString::fromStdString(c.english), MessageText(c.message))) << c.name;
    }
}

// Without a translation, and with numbers as C writes them, the window says what the core's English renderer says,
// the original game's texts included.
TEST(MessageTexts, UntranslatedTheWindowSaysWhatTheCoreSays) {
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(QLocale::c());
    QLocale::setDefault(QLocale::c());
    for (const vg::test::MessageCase& c : vg::test::MessageCases()) {
        EXPECT_EQ(MessageText(c.message).toStdString(), c.english) << c.name;
    }
}

struct MessageTextCase {
    const char* name;
    const char* locale;
    Message message;
    const char* shown;
    friend void PrintTo(const MessageTextCase& c, std::ostream* out) { *out << c.name; }
};

class MessageTextCases : public testing::TestWithParam<MessageTextCase> {
protected:
    ~MessageTextCases() override { QLocale::setDefault(QLocale::c()); }
};

// The file name kept whole (a ": " or a "%2" in it included), the reason after it translated, the plural form the
// number asks for, numbers and ratings in the locale's digits and decimal sign, and the verdict part by part.
TEST_P(MessageTextCases, IsShownInTheLanguage) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    QLocale::setDefault(locale);
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(locale);
    EXPECT_EQ(MessageText(GetParam().message).toStdString(), GetParam().shown);
}

using vg::test::AwkwardFileName;
using vg::test::With;
using N = std::int64_t;

INSTANTIATE_TEST_SUITE_P(
    Ids, MessageTextCases,
    testing::Values(
        MessageTextCase{"FileNameWithAColonKeptWhole", "de_DE",
                        With(MessageId::CannotCreateFile, {AwkwardFileName}, {Say(MessageId::ReasonPermissionDenied)}),
                        "Datei /tmp/a: b%2.lbr kann nicht angelegt werden: Zugriff verweigert"},
        MessageTextCase{
            "ReasonAfterTheName", "ru_RU",
            With(MessageId::CannotOpenFileBecause, {std::string("/tmp/x.lbr")}, {Say(MessageId::ReasonPipe)}),
            "Не удаётся открыть файл /tmp/x.lbr: это канал, а не файл"},
        MessageTextCase{"NameAlone", "de_DE", Say(MessageId::CannotOpenFile, {std::string("/tmp/x.lbr")}),
                        "Datei /tmp/x.lbr kann nicht geöffnet werden"},
        MessageTextCase{
            "VerdictPartByPart", "de_DE",
            With(MessageId::EditVerdict, {}, {Say(MessageId::VerdictNoHero), Say(MessageId::VerdictExits, {N{2}})}),
            "kein Held, 2 Ausgänge"},
        MessageTextCase{"PluralsOfTheVerdict", "ru_RU",
                        With(MessageId::EditVerdict, {},
                             {Say(MessageId::VerdictHeroes, {N{5}}), Say(MessageId::VerdictEscapeIn, {N{22}})}),
                        "5 героев, побег за 22 хода"},
        MessageTextCase{"RatingWithTheLocalesDecimalComma", "de_DE",
                        With(MessageId::EditVerdict, {},
                             {Say(MessageId::VerdictEscapeIn, {N{22}}),
                              With(MessageId::VerdictRating, {Tenths{61}}, {Say(MessageId::BandHard)})}),
                        "Fluchtweg in 22 Zügen, Bewertung 6,1 Schwer"},
        MessageTextCase{"RatingInTheLevelsList", "de_DE",
                        With(MessageId::RatingWithBand, {Tenths{45}}, {Say(MessageId::BandMedium)}), "4,5 Mittel"},
        MessageTextCase{"RatingInEnglish", "en_US",
                        With(MessageId::RatingWithBand, {Tenths{45}}, {Say(MessageId::BandMedium)}), "4.5 Medium"},
        MessageTextCase{"CountGrouped", "de_DE", Say(MessageId::ReasonTooLarge, {N{9437184}}),
                        "größer als jedes Labyrinth (9.437.184 Bytes)"},
        MessageTextCase{"CountGroupedInEnglish", "en_US", Say(MessageId::ReasonTooLarge, {N{9437184}}),
                        "larger than any labyrinth (9,437,184 bytes)"},
        MessageTextCase{"PluralCountGrouped", "ru_RU", Say(MessageId::ShortestNotLonger, {N{1021}}),
                        "Кратчайший побег занимает 1 021 ход; записанное решение не длиннее."},
        MessageTextCase{"KeysByTheirNames", "en_US",
                        Say(MessageId::CaughtHelp, {CommandName::UndoMove, CommandName::Restart}),
                        "Caught: Backspace takes the move back, Enter starts again"},
        MessageTextCase{"KeysByTheirNamesInGerman", "de_DE",
                        Say(MessageId::CaughtHelp, {CommandName::UndoMove, CommandName::Restart}),
                        "Gefangen: Rücktaste nimmt den Zug zurück, Enter beginnt von vorn"},
        MessageTextCase{"ExitBesideTheCellInGerman", "de_DE",
                        With(MessageId::CellExitBeside, {}, {Say(MessageId::SideLeft)}), "Ausgang links"},
        MessageTextCase{"ExitBesideTheCellInRussian", "ru_RU",
                        With(MessageId::CellExitBeside, {}, {Say(MessageId::SideLeft)}), "выход слева"},
        MessageTextCase{"MenuPathsInRussian", "ru_RU",
                        Say(MessageId::NoLabyrinthToSolve, {CommandName::OpenFile, CommandName::ContinueJourney}),
                        "Нет лабиринта для решения: откройте его через Файл › Открыть или Уровни › Продолжить"},
        MessageTextCase{"OriginalRussianInRussian", "ru_RU", Say(MessageId::SolverSolution, {N{21}}),
                        "Решение в 21 ход."},
        MessageTextCase{"OriginalRussianInEnglish", "en_US", Say(MessageId::SolverSolution, {N{21}}),
                        "Решение в 21 ходов."},
        MessageTextCase{"QuotedFieldKept", "de_DE", Say(MessageId::NotAnInteger, {std::string("5a"), N{2}}),
                        "„5a“ ist keine gültige ganze Zahl"},
        MessageTextCase{"LeadingBlanksKept", "de_DE", Say(MessageId::SaveLabyrinthAndSolution),
                        "            Labyrinth und Lösung speichern?"},
        MessageTextCase{"FileNameWithAColonInEnglish", "en_US",
                        With(MessageId::CannotCreateFile, {AwkwardFileName}, {Say(MessageId::ReasonPermissionDenied)}),
                        "Cannot create file /tmp/a: b%2.lbr: permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Translations, ARegionalLocaleFindsItsLanguageAndAnUnknownOneStaysEnglishThroughout) {
    Translations translations(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS));
    translations.Load(QLocale(QStringLiteral("de_AT")));
    EXPECT_TRUE(translations.GameTranslated());
    EXPECT_EQ(MessageText(Say(MessageId::MissingHero)), QStringLiteral("Wo ist Vantor?"));
    translations.Load(QLocale(QStringLiteral("fr_FR")));
    EXPECT_FALSE(translations.GameTranslated());
    EXPECT_EQ(MessageText(Say(MessageId::MissingHero)), QStringLiteral("Where is Vantor?"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

struct DamagedTranslation {
    const char* name;
    const char* locale;
    const char* copiedAs;  // the name the built German file is given in the folder the game reads
    void (*damage)(QByteArray& bytes);
    friend void PrintTo(const DamagedTranslation& c, std::ostream* out) { *out << c.name; }
};

class DamagedTranslations : public testing::TestWithParam<DamagedTranslation> {
protected:
    // The built German translation, damaged as the case says, in a folder of the test's own.
    QString CopyDamaged() const {
        QFile built(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS "/vantor_de.qm"));
        EXPECT_TRUE(built.open(QIODevice::ReadOnly));
        QByteArray bytes = built.readAll();
        GetParam().damage(bytes);
        const QString copy = folder.filePath(QString::fromLatin1(GetParam().copiedAs));
        QFile file(copy);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return copy;
    }
    QTemporaryDir folder;
    ScratchSettings settings;
};

// A file that is not the one the build made is never loaded, whatever Qt would make of it: the game starts in
// English, its window, Qt's buttons and the core's texts alike, and says why once.
TEST_P(DamagedTranslations, LeaveTheGameInEnglishAndAreNamed) {
    const QString pack = QStringLiteral(VG_PACK_FOLDER_FOR_TESTS);
    const Texts english = WalkedWindow(pack).Walk();
    const QString copy = CopyDamaged();
    Translations translations(folder.path());
    translations.Load(QLocale(QString::fromLatin1(GetParam().locale)));
    EXPECT_FALSE(translations.GameTranslated());
    EXPECT_EQ(translations.Refusal().toStdString(),
              "the translation " + copy.toStdString() + " is not the one built with the game; starting in English");
    EXPECT_EQ(WalkedWindow(pack).Walk(), english);
    EXPECT_EQ(MessageText(Say(MessageId::MissingHero)), QStringLiteral("Where is Vantor?"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTranslations,
    testing::Values(DamagedTranslation{"AByteChanged", "de_DE", "vantor_de.qm",
                                       [](QByteArray& bytes) {
                                           bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
                                       }},
                    DamagedTranslation{"CutShort", "de_DE", "vantor_de.qm", [](QByteArray& bytes) { bytes.chop(1); }},
                    DamagedTranslation{"OneByteLonger", "de_DE", "vantor_de.qm",
                                       [](QByteArray& bytes) { bytes.append('\0'); }},
                    DamagedTranslation{"ALanguageTheBuildNeverMade", "fr_FR", "vantor_fr.qm", [](QByteArray&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The check is of the bytes, not of the place: the file the build made loads from any folder, an installed one too.
TEST(Translations, TheBuiltFileLoadsFromAnotherFolder) {
    const QTemporaryDir folder;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VG_TRANSLATIONS_FOR_TESTS "/vantor_ru.qm"), folder.filePath("vantor_ru.qm")));
    Translations translations(folder.path());
    translations.Load(QLocale(QStringLiteral("ru_RU")));
    EXPECT_TRUE(translations.GameTranslated());
    EXPECT_EQ(translations.Refusal(), QString());
}

}  // namespace
}  // namespace vg::ui::test
