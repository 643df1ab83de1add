// A broken settings file costs the player the memory of earlier runs at most, never a move of this one. A file read
// only in part is copied aside before anything is written, so that no record in it is lost even to a kill, and two
// games on one file join their records at each write instead of overwriting each other's.
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

#include "language/MessageText.h"
#include "settings/SettingsSeams.h"

namespace vg::ui {

namespace {

using Outcome = SettingsFileRead::Outcome;

// Whole sentences, so that a translation can bend the verb.
QString Text(const char* sentence, const QString& path) {
    return QCoreApplication::translate("vg::ui::SettingsStore", sentence).arg(path);
}

// A reason as the core words it, in the player's language.
QString Text(const char* sentence, const QString& path, const std::optional<Message>& why) {
    return Text(sentence, path).arg(why ? MessageText(*why) : QString());
}

const char* const CannotBeRead = QT_TRANSLATE_NOOP(
    "vg::ui::SettingsStore",
    "The settings file %1 cannot be read; what you do in this run is remembered until the game closes.");
const char* const CannotBeUsed =
    QT_TRANSLATE_NOOP("vg::ui::SettingsStore",
                      "The settings file %1 cannot be used: %2. What you do in this run is remembered until the game "
                      "closes.");
const char* const CannotBeWritten =
    QT_TRANSLATE_NOOP("vg::ui::SettingsStore",
                      "The settings file %1 cannot be written: %2. What you do in this run is remembered until the "
                      "game closes.");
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
const char* const RestoreCaption = QT_TRANSLATE_NOOP("vg::ui::SettingsStore", "Restore Settings");
const char* const RestoreOffer =
    QT_TRANSLATE_NOOP("vg::ui::SettingsStore",
                      "There is no settings file, but %1 holds what an earlier run kept aside. Restore your progress "
                      "and settings from it?");

QString Refusal(const SettingsFileRead& read, const QString& path) {
    if (read.outcome == Outcome::TooLarge) return Text(TooLarge, path);
    return Text(CannotBeUsed, path, read.why);
}

// The first free name beside the file: vantor.conf.bak-1, -2, ...
QString BackupName(const QString& path) {
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("%1.bak-%2").arg(path).arg(number);
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
}

// The copy with the highest number, which the latest run kept; empty when there is none.
QString NewestBackup(const QString& path) {
    const QFileInfo file(path);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) +
                                                                         QStringLiteral("\\.bak-([1-9][0-9]{0,8})")));
    QString newest;
    int highest = 0;
    for (const QString& name : QDir(file.path()).entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch() || match.captured(1).toInt() <= highest) continue;
        highest = match.captured(1).toInt();
        newest = file.dir().filePath(name);
    }
    return newest;
}

}  // namespace

SettingsStore::SettingsStore(const QString& path, Complaint complain, RestoreQuestion restore)
    : path_(path), complain_(std::move(complain)), restore_(std::move(restore)) {
    flushTimer_.setSingleShot(true);
    QObject::connect(&flushTimer_, &QTimer::timeout, [this] { Flush(); });
    Open();
}

SettingsStore::~SettingsStore() { Flush(); }

void SettingsStore::Open() {
    const SettingsFileRead read = ReadSettingsFile(path_, MaxFileSize);
    bool damaged = false;
    bool restored = false;
    if (read.outcome == Outcome::Missing) {
        restored = Restore();
    } else if (read.outcome != Outcome::Read) {
        return Complain(Refusal(read, path_));
    } else {
        IniRead ini = ParseIni(read.bytes);
        if (ini.quality == IniQuality::Broken) return Complain(Text(CannotBeRead, path_));
        held_ = std::move(ini.entries);
        stamp_ = read.stamp;
        damaged = ini.quality == IniQuality::Partial;
    }
    fresh_ = held_.isEmpty();
    if (const auto why = CheckSettingsFile(path_)) {
        return Complain(Text(CannotBeWritten, path_, why));
    }
    writable_ = true;
    if (damaged) CopyAside(read.bytes);
    if ((damaged || restored) && writable_) Write();
}

// The copy stays where it is; what it holds becomes this run's, and the settings file is written from it at once.
bool SettingsStore::Restore() {
    const QString backup = NewestBackup(path_);
    if (backup.isEmpty() || !restore_) return false;
    if (!restore_(Text(RestoreOffer, backup).toStdString(),
                  QCoreApplication::translate("vg::ui::SettingsStore", RestoreCaption).toStdString())) {
        return false;
    }
    const SettingsFileRead read = ReadSettingsFile(backup, MaxFileSize);
    if (read.outcome != Outcome::Read) {
        Complain(Refusal(read, backup));
        return false;
    }
    IniRead ini = ParseIni(read.bytes);
    if (ini.quality == IniQuality::Broken) {
        Complain(Text(CannotBeRead, backup));
        return false;
    }
    held_ = std::move(ini.entries);
    return true;
}

// A copy, not a rename: until the new file has replaced it, the damaged file is still there under its own name.
void SettingsStore::CopyAside(const QByteArray& bytes) {
    const QString backup = BackupName(path_);
    if (WriteSettingsFile(backup, bytes.toStdString())) {
        writable_ = false;
        return Complain(Text(LeftAsItIs, path_));
    }
    AfterCopyAside()();
    keptAside_ = backup;
}

void SettingsStore::SetValue(const QString& key, const QVariant& value) {
    const auto held = held_.constFind(key);
    if (held != held_.constEnd() && *held == value) return;
    held_.insert(key, value);
    NoteChange(key);
}

void SettingsStore::Remove(const QString& key) {
    if (held_.remove(key) > 0) NoteChange(key);
}

void SettingsStore::NoteChange(const QString& key) {
    if (!UnderJoinRule(key)) changed_.insert(key);
    dirty_ = true;
    if (!writable_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!flushTimer_.isActive()) firstChange_ = now;
    if (now - firstChange_ + WriteDelay <= MaxWriteDelay) flushTimer_.start(WriteDelay);
}

void SettingsStore::Flush() {
    flushTimer_.stop();
    if (dirty_ && writable_) Write();
}

// What another game wrote since is joined in first; a failure leaves everything in memory for the rest of the run.
bool SettingsStore::Write() {
    if (!(StampOf(path_) == stamp_) && !JoinFile()) return false;
    const std::string bytes = Tidied();
    if (const auto why = WriteSettingsFile(path_, bytes)) {
        writable_ = false;
        Complain(Text(CannotBeWritten, path_, why));
        return false;
    }
    stamp_ = StampOf(path_);
    changed_.clear();
    dirty_ = false;
    if (!keptAside_.isEmpty()) Complain(Text(KeptAside, path_).arg(std::exchange(keptAside_, {})));
    return true;
}

// The file as another game left it. One that is no longer a settings file of the game's is never overwritten.
bool SettingsStore::JoinFile() {
    const SettingsFileRead read = ReadSettingsFile(path_, MaxFileSize);
    if (read.outcome == Outcome::Missing) return true;
    if (read.outcome != Outcome::Read) {
        writable_ = false;
        Complain(Refusal(read, path_));
        return false;
    }
    const IniRead ini = ParseIni(read.bytes);
    if (ini.quality == IniQuality::Broken) {
        writable_ = false;
        Complain(Text(CannotBeRead, path_));
        return false;
    }
    if (ini.quality == IniQuality::Partial) {
        CopyAside(read.bytes);
        if (!writable_) return false;
    }
    Join(ini.entries);
    return true;
}

void SettingsStore::Join(const SettingsEntries& file) {
    SettingsEntries merged = file;
    for (const Keeping& keeping : keepings_) {
        if (keeping.join) keeping.join(held_, file, merged);
    }
    for (const QString& key : changed_) {
        if (const auto held = held_.constFind(key); held != held_.constEnd()) {
            merged.insert(key, *held);
        } else {
            merged.remove(key);
        }
    }
    held_ = std::move(merged);
}

bool SettingsStore::UnderJoinRule(const QString& key) const {
    for (auto keeping = keepings_.cbegin(); keeping != keepings_.cend(); ++keeping) {
        if (keeping->join && key.startsWith(keeping.key())) return true;
    }
    return false;
}

// The text to write, with the oldest entries dropped while it would outgrow MaxWrittenSize.
std::string SettingsStore::Tidied() {
    const auto tidy = [this](qsizetype excess) {
        for (const Keeping& keeping : keepings_) {
            if (keeping.tidy) keeping.tidy(held_, excess);
        }
    };
    tidy(0);
    std::string bytes = FormatIni(held_);
    const auto excess = [&bytes] { return static_cast<qsizetype>(bytes.size()) - MaxWrittenSize; };
    for (int round = 0; excess() > 0 && round < 8; ++round) {
        tidy(excess());
        bytes = FormatIni(held_);
    }
    return bytes;
}

void SettingsStore::Complain(const QString& text) {
    if (std::exchange(complained_, true)) return;
    complain_(text.toStdString());
}

}  // namespace vg::ui
