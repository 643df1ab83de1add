#include "settings/AppSettings.h"

namespace vg::ui {

std::unique_ptr<QSettings> OpenAppSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vantor"),
                                       QStringLiteral("vantor"));
}

}  // namespace vg::ui
