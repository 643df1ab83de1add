// A settings store of its own for one test, so that what one test remembers never reaches the next.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace vg::ui::test {

class ScratchSettings {
public:
    ScratchSettings() : previous_(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit()); }
    ~ScratchSettings() { qputenv("XDG_CONFIG_HOME", previous_); }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

}  // namespace vg::ui::test
