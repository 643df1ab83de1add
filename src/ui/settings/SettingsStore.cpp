// A broken settings file costs the player the memory of earlier runs at most, never a move of this one.
#include "settings/SettingsStore.h"

#include <utility>

namespace vg::ui {

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings, Complaint complain)
    : settings_(std::move(settings)),
      complain_(std::move(complain)),
      readable_(settings_->status() == QSettings::NoError),
      writable_(readable_ && settings_->isWritable()) {
    if (!readable_) {
        Fail(Problem::Read);
    } else if (!writable_) {
        Fail(Problem::Write);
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
        Fail(Problem::Write);
    }
    memory_.insert(key, value);
}

void SettingsStore::Fail(Problem problem) {
    if (std::exchange(complained_, true)) return;
    // Whole sentences, so that a translation can bend the verb.
    const char* const text = problem == Problem::Read
                                 ? QT_TRANSLATE_NOOP("vg::ui::SettingsStore",
                                                     "The settings file %1 cannot be read; what you do in this run "
                                                     "is remembered until the game closes.")
                                 : QT_TRANSLATE_NOOP("vg::ui::SettingsStore",
                                                     "The settings file %1 cannot be written; what you do in this "
                                                     "run is remembered until the game closes.");
    complain_(QCoreApplication::translate("vg::ui::SettingsStore", text).arg(settings_->fileName()).toStdString());
}

}  // namespace vg::ui
