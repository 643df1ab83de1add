// View › Sound: the cues on or off, on unless the player turned them off, remembered between runs.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>

#include "settings/SettingsStore.h"
#include "sound/SoundCues.h"

namespace vg::ui {

class SoundSwitch : public QObject {
    Q_OBJECT
public:
    // The item goes to the end of `menu`, after a separator.
    SoundSwitch(QMenu& menu, SettingsStore& store, SoundCues& cues);

    QAction& Item() const { return *item_; }

private:
    QAction* item_;
};

}  // namespace vg::ui
