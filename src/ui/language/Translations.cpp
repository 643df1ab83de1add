// QTranslator::load tries the locale's languages in turn (de_DE, then de), so a regional locale finds its language.
#include "language/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <utility>

namespace vg::ui {

namespace {

std::unique_ptr<QTranslator> Loaded(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

QString GameTranslationsFolder() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString built = programFolder.filePath(QStringLiteral("translations"));
    if (QFileInfo(built).isDir()) return built;
    const QString installed = QDir::cleanPath(programFolder.filePath(QStringLiteral(VG_TRANSLATIONS_FROM_PROGRAM)));
    return QFileInfo(installed).isDir() ? installed : QStringLiteral(VG_TRANSLATIONS_FOLDER);
}

Translations::Translations(QString gameFolder) : gameFolder_(std::move(gameFolder)) {}

Translations::~Translations() { Remove(); }

void Translations::Load(const QLocale& locale) {
    Remove();
    game_ = Loaded(locale, QStringLiteral("vantor"), gameFolder_);
    if (game_) qt_ = Loaded(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::Remove() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (game_) QCoreApplication::removeTranslator(game_.get());
    qt_.reset();
    game_.reset();
}

}  // namespace vg::ui
