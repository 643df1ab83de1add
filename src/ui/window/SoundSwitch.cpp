// A switch takes effect at the next cue, even in a replay that is running: it changes nothing of the game.
#include "window/SoundSwitch.h"

namespace vg::ui {

namespace {

const QString SoundKey = QStringLiteral("view/sound");

}  // namespace

SoundSwitch::SoundSwitch(QMenu& menu, SettingsStore& store, SoundCues& cues) : QObject(&menu) {
    menu.addSeparator();
    item_ = menu.addAction(tr("&Sound"));
    item_->setCheckable(true);
    item_->setChecked(store.Value(SoundKey).toString() != QLatin1String("false"));
    cues.SetOn(item_->isChecked());
    connect(item_, &QAction::toggled, this, [&store, &cues](bool on) {
        cues.SetOn(on);
        store.SetValue(SoundKey, on);
    });
}

}  // namespace vg::ui
