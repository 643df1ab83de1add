// What the game remembers, kept in its settings file while that works and otherwise in memory for this run.
#pragma once

#include <QCoreApplication>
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

private:
    enum class Problem { Read, Write };

    void Fail(Problem problem);

    std::unique_ptr<QSettings> settings_;
    Complaint complain_;
    // A file that could not be parsed is never written, so that nothing of it is lost.
    bool readable_;
    bool writable_;
    bool complained_ = false;
    QHash<QString, QVariant> memory_;
};

}  // namespace vg::ui
