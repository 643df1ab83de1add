// A settings store of its own for one test, so that what one test remembers never reaches the next.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vg::ui::test {

class ScratchSettings {
public:
    ScratchSettings() : previous_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    ~ScratchSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, previous_); }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace vg::ui::test
