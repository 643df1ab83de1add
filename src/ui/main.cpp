// Start-up: the application's identity, the main window on an empty 5 by 5 labyrinth or the last one played, an
// optional file to open and an optional zoom.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "board/AppearancePortal.h"
#include "board/Fonts.h"
#include "board/Pictures.h"
#include "files/FileIO.h"
#include "language/MessageText.h"
#include "language/Translations.h"
#include "settings/FlushOnSignals.h"
#include "sound/EffectCuePlayer.h"
#include "window/DisplayCheck.h"
#include "window/TMainForm.h"

namespace {

// The application's name, which the desktop knows the game by; the title shown is translated.
const QString ApplicationName = QStringLiteral("Vantor and Grusvald");

QString Tr(const char* text) { return QCoreApplication::translate("vantor", text); }

struct StartArguments {
    std::optional<std::string> file;
    std::optional<int> zoom;
};

void Complain(const QString& text) { std::fprintf(stderr, "vantor: %s\n", qPrintable(text)); }

// Qt hands the arguments over as text, where a byte that is not UTF-8 is lost; the file is opened by its own bytes.
std::string ArgumentBytes(const QString& argument, const QStringList& arguments, char** argv) {
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        if (arguments[index] == argument) return argv[index];
    }
    return argument.toStdString();
}

// A labyrinth file to open at start and the zoom to show it at; a zoom other than 1 to 4 ends the program.
StartArguments ParseArguments(const QApplication& app, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP("vantor", "Puzzle - Maze - Game")));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption zoomOption(QStringLiteral("zoom"),
                                        Tr(QT_TRANSLATE_NOOP("vantor",
                                                             "Show the board at zoom N, 1 to 4 (as far as the screen "
                                                             "allows); remembered for the next start.")),
                                        QStringLiteral("N"));
    parser.addOption(zoomOption);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 Tr(QT_TRANSLATE_NOOP("vantor", "A labyrinth file (.lbr) to open.")),
                                 QStringLiteral("[file]"));
    parser.process(app);
    StartArguments arguments;
    if (parser.isSet(zoomOption)) {
        bool ok = false;
        const int zoom = parser.value(zoomOption).toInt(&ok);
        if (!ok || zoom < vg::ui::MinZoom || zoom > vg::ui::MaxZoom) {
            Complain(
                Tr(QT_TRANSLATE_NOOP("vantor", "--zoom takes 1, 2, 3 or 4, not \"%1\"")).arg(parser.value(zoomOption)));
            std::exit(EXIT_FAILURE);
        }
        arguments.zoom = zoom;
    }
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) arguments.file = ArgumentBytes(files.constFirst(), QCoreApplication::arguments(), argv);
    return arguments;
}

int RunGame(QApplication& app, char** argv) {
    const StartArguments arguments = ParseArguments(app, argv);
    vg::ui::TMainForm mainForm;
    const vg::ui::FlushOnSignals flushOnSignals(mainForm.JourneyState().Settings());
    mainForm.Sound().SetPlayer(vg::ui::DeviceCuePlayer());
    mainForm.FollowPortal(vg::ui::AppearancePortal::OnSessionBus());
    mainForm.StartUp(arguments.file);
    // After the file, so that the zoom is clamped to what fits its labyrinth.
    if (const auto zoom = arguments.zoom) {
        vg::ui::ViewMenu& view = mainForm.View1();
        view.Choose(*zoom);
        if (view.Zoom() != *zoom) {
            Complain(Tr(QT_TRANSLATE_NOOP("vantor", "zoom %1 does not fit this screen for this labyrinth; using %2"))
                         .arg(*zoom)
                         .arg(view.Zoom()));
        }
    }
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    vg::IgnoreFileSizeSignal();
    if (!vg::ui::PrepareDisplay(argc, argv)) {
        std::fputs(vg::ui::NoDisplayMessage, stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationName);
    // The user's language, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; before the command line, whose help it has.
    vg::ui::Translations translations;
    translations.Load(QLocale::system());
    if (!translations.Refusal().isEmpty()) Complain(translations.Refusal());
    QApplication::setApplicationVersion(QStringLiteral(VG_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantorgrusvald.Vantor"));
    QApplication::setWindowIcon(QPixmap::fromImage(vg::ui::ApplicationIcon()));
    QApplication::setFont(vg::ui::WindowFont());
    try {
        return RunGame(app, argv);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, vg::ui::GameTitle(), QString::fromLocal8Bit(error.what()));
        return EXIT_FAILURE;
    }
}
