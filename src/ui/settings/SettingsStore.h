// What the game remembers, kept in its settings file while that works and otherwise in memory for this run.
#pragma once

#include <QHash>
#include <QSettings>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>

namespace vg::ui {

class SettingsStore {
public:
    using Complaint = std::function<void(const std::string&)>;

    // A larger file is not the game's: it is left alone, unread.
    static constexpr qint64 MaxFileSize = qint64{4} << 20;

    // `complain` hears of the first problem with the file at `path`, and of no later one.
    SettingsStore(const QString& path, Complaint complain);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QVariant Value(const QString& key) const;
    // Written to the file once the events waiting are handled, so that a command's writes cost one flush.
    void SetValue(const QString& key, const QVariant& value);
    void Remove(const QString& key);
    void Flush();
    // The file held nothing when it was opened: the game's first start with these settings.
    bool WasFresh() const { return fresh_; }

private:
    void Open();
    void SetAside();
    void Complain(const QString& text);

    QString path_;
    Complaint complain_;
    std::unique_ptr<QSettings> settings_;
    // A file that could not be read is never written, so that nothing of it is lost.
    bool readable_ = false;
    bool writable_ = false;
    bool fresh_ = false;
    bool complained_ = false;
    QHash<QString, QVariant> memory_;
    QTimer flushTimer_;
};

}  // namespace vg::ui
