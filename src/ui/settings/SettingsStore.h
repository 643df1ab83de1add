// What the game remembers, kept in its settings file while that works and otherwise in memory for this run.
#pragma once

#include <QHash>
#include <QSettings>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>

namespace vg::ui {

class SettingsStore {
public:
    using Complaint = std::function<void(const std::string&)>;

    // `complain` hears of the first failure to read or write the file, and of no later one.
    SettingsStore(std::unique_ptr<QSettings> settings, Complaint complain);

    QVariant Value(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value);
    void Remove(const QString& key);
    // The file held nothing when it was opened: the game's first start with these settings.
    bool WasFresh() const { return fresh_; }

private:
    void Fail(const QString& what);

    std::unique_ptr<QSettings> settings_;
    Complaint complain_;
    // A file that could not be parsed is never written, so that nothing of it is lost.
    bool readable_;
    bool writable_;
    bool fresh_;
    bool complained_ = false;
    QHash<QString, QVariant> memory_;
};

}  // namespace vg::ui
