// A broken settings file costs the player the memory of earlier runs at most, never a move of this one.
#include "settings/SettingsStore.h"

#include <utility>

namespace vg::ui {

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings, Complaint complain)
    : settings_(std::move(settings)),
      complain_(std::move(complain)),
      readable_(settings_->status() == QSettings::NoError),
      writable_(readable_ && settings_->isWritable()),
      fresh_(readable_ && settings_->allKeys().isEmpty()) {
    if (!readable_) {
        Fail(QStringLiteral("read"));
    } else if (!writable_) {
        Fail(QStringLiteral("written"));
    }
}

QVariant SettingsStore::Value(const QString& key) const {
    if (const auto kept = memory_.constFind(key); kept != memory_.constEnd()) return *kept;
    return readable_ ? settings_->value(key) : QVariant();
}

void SettingsStore::SetValue(const QString& key, const QVariant& value) {
    if (writable_) {
        settings_->setValue(key, value);
        settings_->sync();
        if (settings_->status() == QSettings::NoError) return;
        writable_ = false;
        Fail(QStringLiteral("written"));
    }
    memory_.insert(key, value);
}

void SettingsStore::Remove(const QString& key) {
    if (writable_) {
        memory_.remove(key);
        if (!settings_->contains(key)) return;
        settings_->remove(key);
        settings_->sync();
        if (settings_->status() == QSettings::NoError) return;
        writable_ = false;
        Fail(QStringLiteral("written"));
    }
    // What the file still holds stays hidden for this run.
    memory_.insert(key, QVariant());
}

void SettingsStore::Fail(const QString& what) {
    if (std::exchange(complained_, true)) return;
    complain_(QStringLiteral("The settings file %1 cannot be %2; what you do in this run is remembered until the game "
                             "closes.")
                  .arg(settings_->fileName(), what)
                  .toStdString());
}

}  // namespace vg::ui
