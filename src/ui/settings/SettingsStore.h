// What the game remembers, kept in its settings file while that works and otherwise in memory for this run.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <chrono>
#include <functional>
#include <string>

#include "settings/IniText.h"
#include "settings/SettingsFile.h"

namespace vg::ui {

class SettingsStore {
public:
    using Complaint = std::function<void(const std::string&)>;
    // Asked, with a caption, at a start that finds no settings file but a copy an earlier run kept aside; true
    // restores the copy.
    using RestoreQuestion = std::function<bool(const std::string& text, const std::string& caption)>;

    // How the entries under one prefix meet those another game wrote meanwhile, and how they stay small. Plain
    // functions, so that a rule never outlives what it would call.
    struct Keeping {
        // `merged` starts as the file's entries; the rule sets its prefix's there, joined from `held` and `file`.
        void (*join)(const SettingsEntries& held, const SettingsEntries& file, SettingsEntries& merged) = nullptr;
        // Before each write: drops what need not be kept any longer, and when `excess` is above 0 entries worth at
        // least that many bytes more, the oldest first.
        void (*tidy)(SettingsEntries& held, qsizetype excess) = nullptr;
    };

    // A larger file is not the game's: it is left alone, unread.
    static constexpr qint64 MaxFileSize = qint64{4} << 20;
    // The game's own writes stay within this, so that a file it wrote is never one it refuses.
    static constexpr qsizetype MaxWrittenSize = qsizetype{1} << 20;
    // A write waits until the game has been quiet this long, and never longer than MaxWriteDelay after the first
    // change it carries, so that a move costs no write of its own however much the file holds.
    static constexpr std::chrono::milliseconds WriteDelay{200};
    static constexpr std::chrono::milliseconds MaxWriteDelay{2000};

    // `complain` hears of the first problem with the file at `path`, and of no later one.
    SettingsStore(const QString& path, Complaint complain, RestoreQuestion restore = {});
    // Writes what is still to be written.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QVariant Value(const QString& key) const { return held_.value(key); }
    void SetValue(const QString& key, const QVariant& value);
    void Remove(const QString& key);
    void Keep(const QString& prefix, Keeping keeping) { keepings_.insert(prefix, keeping); }
    // Writes now what is still to be written.
    void Flush();
    // The file held nothing when it was opened: the game's first start with these settings.
    bool WasFresh() const { return fresh_; }

private:
    void Open();
    bool Restore();
    void CopyAside(const QByteArray& bytes);
    void NoteChange(const QString& key);
    bool Write();
    bool JoinFile();
    void Join(const SettingsEntries& file);
    bool UnderJoinRule(const QString& key) const;
    std::string Tidied();
    void Complain(const QString& text);

    QString path_;
    Complaint complain_;
    RestoreQuestion restore_;
    SettingsEntries held_;
    // Keys outside the keeping rules changed since the last write: these are this store's, the rest the file's.
    QSet<QString> changed_;
    QMap<QString, Keeping> keepings_;
    // How the file stood when last read or written, to tell whether another game wrote it since.
    FileStamp stamp_;
    // A damaged file copied aside, to be told once the new file is written.
    QString keptAside_;
    bool writable_ = false;
    bool dirty_ = false;
    bool fresh_ = false;
    bool complained_ = false;
    std::chrono::steady_clock::time_point firstChange_;
    QTimer flushTimer_;
};

}  // namespace vg::ui
