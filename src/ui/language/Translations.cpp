// QTranslator::load tries the locale's languages in turn (de_DE, then de), so a regional locale finds its language.
#include "language/Translations.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "language/BuiltTranslations.h"

namespace vg::ui {

namespace {

void Install(const std::unique_ptr<QTranslator>& translator) { QCoreApplication::installTranslator(translator.get()); }

std::unique_ptr<QTranslator> Loaded(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
    Install(translator);
    return translator;
}

// The file QTranslator::load(locale, name, "_", folder) reads, found as it finds it (each of the locale's
// languages as given and in lower case, from the whole tag down to the language alone), but not read: a damaged
// file is named rather than passed over, and Qt never parses what the check has not passed. Qt's last resort,
// the name without a language, is left out: the build makes none, and it would stand for every language.
QString FoundFile(const QLocale& locale, const QString& name, const QString& folder) {
    QStringList languages = locale.uiLanguages();
    for (qsizetype i = languages.size() - 1; i >= 0; --i) {
        const QString lower = languages.at(i).toLower();
        if (lower != languages.at(i)) languages.insert(i + 1, lower);
    }
    const QDir dir(folder);
    for (QString language : std::as_const(languages)) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            const QString stem = dir.filePath(name + QLatin1Char('_') + language);
            for (const QString& candidate : {stem + QStringLiteral(".qm"), stem}) {
                const QFileInfo file(candidate);
                if (file.isFile() && file.isReadable()) return candidate;
            }
            const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
            if (cut <= 0) break;
            language.truncate(cut);
        }
    }
    return {};
}

// The file's bytes when they are those the build made of a translation of that name; nothing otherwise.
std::optional<QByteArray> BuiltBytes(const QString& path) {
    const std::string fileName = QFileInfo(path).fileName().toStdString();
    const std::span<const BuiltTranslation> built = BuiltTranslations();
    const auto translation = std::find_if(
        built.begin(), built.end(), [&](const BuiltTranslation& candidate) { return candidate.fileName == fileName; });
    QFile file(path);
    if (translation == built.end() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte more than the build made: a longer file is another, and a huge one is never read whole.
    QByteArray bytes = file.read(translation->size + 1);
    if (bytes.size() != translation->size) return std::nullopt;
    const QByteArray sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    if (sha256.toStdString() != translation->sha256) return std::nullopt;
    return bytes;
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

// The refusal stays English: it is said when the game could not get its translation.
void Translations::Load(const QLocale& locale) {
    Remove();
    const QString file = FoundFile(locale, QStringLiteral("vantor"), gameFolder_);
    if (file.isEmpty()) return;
    std::optional<QByteArray> bytes = BuiltBytes(file);
    if (!bytes) {
        refusal_ = QStringLiteral("the translation %1 is not the one built with the game; starting in English")
                       .arg(QDir::toNativeSeparators(file));
        return;
    }
    gameBytes_ = std::move(*bytes);
    auto translator = std::make_unique<QTranslator>();
    const auto* data = reinterpret_cast<const uchar*>(gameBytes_.constData());
    if (!translator->load(data, static_cast<int>(gameBytes_.size()))) return;  // the build's own file: never
    game_ = std::move(translator);
    Install(game_);
    qt_ = Loaded(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A right-to-left language mirrors the window's chrome, whether or not Qt's own translation says so; the board
    // draws itself the same way round.
    if (locale.textDirection() == Qt::RightToLeft) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

void Translations::Remove() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (game_) QCoreApplication::removeTranslator(game_.get());
    qt_.reset();
    game_.reset();
    gameBytes_.clear();
    refusal_.clear();
}

}  // namespace vg::ui
