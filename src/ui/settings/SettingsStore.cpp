// A broken settings file costs the player the memory of earlier runs at most, never a move of this one, and a file
// read only in part is kept aside before anything is written, so no record in it is lost.
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace vg::ui {

namespace {

// Whole sentences, so that a translation can bend the verb.
QString Text(const char* sentence, const QString& path) {
    return QCoreApplication::translate("vg::ui::SettingsStore", sentence).arg(path);
}

const char* const CannotBeRead = QT_TRANSLATE_NOOP(
    "vg::ui::SettingsStore",
    "The settings file %1 cannot be read; what you do in this run is remembered until the game closes.");
const char* const CannotBeWritten = QT_TRANSLATE_NOOP(
    "vg::ui::SettingsStore",
    "The settings file %1 cannot be written; what you do in this run is remembered until the game closes.");
const char* const TooLarge =
    QT_TRANSLATE_NOOP("vg::ui::SettingsStore",
                      "The settings file %1 cannot be read: it is larger than 4 MiB. What you do in this run is "
                      "remembered until the game closes.");
const char* const LeftAsItIs =
    QT_TRANSLATE_NOOP("vg::ui::SettingsStore",
                      "The settings file %1 could not be read completely and is left as it is; what you do in this "
                      "run is remembered until the game closes.");
const char* const KeptAside = QT_TRANSLATE_NOOP("vg::ui::SettingsStore",
                                                "The settings file %1 could not be read completely; it is kept as %2, "
                                                "and the game goes on with what it could read.");

// Qt reports a file with an unbalanced quote as sound while it swallows the lines after it into one value, so the
// file's entry lines are counted against the keys Qt found.
bool ReadCompletely(const QString& path, const QSettings& settings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return !file.exists();
    qsizetype entries = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const bool ignored = line.isEmpty() || line.startsWith('[') || line.startsWith(';') || line.startsWith('#');
        if (!ignored) ++entries;
    }
    return entries <= settings.allKeys().size();
}

// The first free name beside the file: vantor.conf.bak-1, -2, ...
QString BackupName(const QString& path) {
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("%1.bak-%2").arg(path).arg(number);
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
}

}  // namespace

SettingsStore::SettingsStore(const QString& path, Complaint complain) : path_(path), complain_(std::move(complain)) {
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(0);
    QObject::connect(&flushTimer_, &QTimer::timeout, [this] { Flush(); });
    Open();
}

SettingsStore::~SettingsStore() { Flush(); }

void SettingsStore::Open() {
    if (QFileInfo(path_).size() > MaxFileSize) return Complain(Text(TooLarge, path_));
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError) return Complain(Text(CannotBeRead, path_));
    readable_ = true;
    fresh_ = settings_->allKeys().isEmpty();
    if (!ReadCompletely(path_, *settings_)) return SetAside();
    writable_ = settings_->isWritable();
    if (!writable_) Complain(Text(CannotBeWritten, path_));
}

// The file keeps its name with a number added, and a new one starts with everything that could be read.
void SettingsStore::SetAside() {
    // Qt shares one reading of a file between its QSettings, and a new one would forget this one's.
    QHash<QString, QVariant> understood;
    for (const QString& key : settings_->allKeys()) understood.insert(key, settings_->value(key));
    const QString backup = BackupName(path_);
    if (!QFile::rename(path_, backup)) {
        memory_ = understood;
        return Complain(Text(LeftAsItIs, path_));
    }
    Complain(Text(KeptAside, path_).arg(backup));
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    writable_ = settings_->isWritable();
    if (!writable_) {
        memory_ = understood;
        return;
    }
    for (auto entry = understood.cbegin(); entry != understood.cend(); ++entry) {
        settings_->setValue(entry.key(), entry.value());
    }
    Flush();
}

QVariant SettingsStore::Value(const QString& key) const {
    if (const auto kept = memory_.constFind(key); kept != memory_.constEnd()) return *kept;
    return readable_ ? settings_->value(key) : QVariant();
}

void SettingsStore::SetValue(const QString& key, const QVariant& value) {
    if (writable_) {
        settings_->setValue(key, value);
        flushTimer_.start();
    } else {
        memory_.insert(key, value);
    }
}

void SettingsStore::Remove(const QString& key) {
    if (writable_) {
        memory_.remove(key);
        if (!settings_->contains(key)) return;
        settings_->remove(key);
        flushTimer_.start();
    } else {
        // What the file still holds stays hidden for this run.
        memory_.insert(key, QVariant());
    }
}

void SettingsStore::Flush() {
    flushTimer_.stop();
    if (!writable_) return;
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return;
    // What was set stays in the settings' own memory for the rest of the run.
    writable_ = false;
    Complain(Text(CannotBeWritten, path_));
}

void SettingsStore::Complain(const QString& text) {
    if (std::exchange(complained_, true)) return;
    complain_(text.toStdString());
}

}  // namespace vg::ui
