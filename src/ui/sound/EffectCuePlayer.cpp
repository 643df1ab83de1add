// Qt Multimedia plays through the PulseAudio server (PipeWire's too) and complains on the terminal where there is
// none: the game looks for the server's socket first, and without one never asks Qt. An effect that fails to load
// anyway stays silent.
#include "sound/EffectCuePlayer.h"

#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>

// Qt's macro names a function outside every namespace: the waves are linked from a static library, and only a call
// keeps them in the program.
static void RegisterCueResources() { Q_INIT_RESOURCE(vantor_cues); }

namespace vg::ui {

namespace {

// Quieter than a notification: the cues come with every move.
constexpr float CueVolume = 0.5F;

}  // namespace

QUrl CueSource(SoundCue cue) {
    static const bool registered = (RegisterCueResources(), true);
    Q_UNUSED(registered);
    return QUrl(QStringLiteral("qrc:/sounds/") +
                QString::fromLatin1(CueFileName(cue).data(), static_cast<qsizetype>(CueFileName(cue).size())));
}

EffectCuePlayer::EffectCuePlayer() {
    for (const SoundCue cue : AllSoundCues) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(CueSource(cue));
        effect->setVolume(CueVolume);
        effects_[static_cast<std::size_t>(cue)] = std::move(effect);
    }
}

EffectCuePlayer::~EffectCuePlayer() = default;

void EffectCuePlayer::Play(SoundCue cue) {
    QSoundEffect& effect = *effects_[static_cast<std::size_t>(cue)];
    if (effect.status() != QSoundEffect::Ready) return;
    effect.stop();
    effect.play();
}

bool SoundServerReachable() {
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    if (!server.isEmpty()) {
        // A server on the network is tried; a socket only where it is.
        if (!server.startsWith(QLatin1String("unix:"))) return true;
        return QFileInfo::exists(server.mid(5));
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/pulse/native"));
}

std::unique_ptr<CuePlayer> DeviceCuePlayer() {
    if (!SoundServerReachable() || QMediaDevices::audioOutputs().isEmpty()) return std::make_unique<SilentCuePlayer>();
    return std::make_unique<EffectCuePlayer>();
}

}  // namespace vg::ui
