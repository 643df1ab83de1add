// The settings file's place under XDG_CONFIG_HOME; a relative XDG_CONFIG_HOME is ignored.
#include "settings/AppSettings.h"

#include <QDir>

namespace vg::ui {

QString AppSettingsPath() {
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(home)) home = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(home + QStringLiteral("/vantor/vantor.conf"));
}

}  // namespace vg::ui
