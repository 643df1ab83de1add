// The cues are tones with a quick attack and a decay: a step is a soft tick, the monster's a lower, hollower one,
// a bump a short falling thud, a catch a long falling glide, an escape a rising arpeggio and a star a high chime.
#include "sound/CueWave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace vg::ui {

namespace {

// One tone: its pitch glides from `fromHz` to `toHz`; `hollow` adds odd harmonics, as a square wave has.
struct Tone {
    double startSeconds;
    double seconds;
    double fromHz;
    double toHz;
    double loudness;
    bool hollow;
};

constexpr double AttackSeconds = 0.004;

std::vector<Tone> TonesOf(SoundCue cue) {
    switch (cue) {
    case SoundCue::Step: return {{0.0, 0.045, 880.0, 760.0, 0.45, false}};
    case SoundCue::MonsterStep: return {{0.0, 0.07, 200.0, 170.0, 0.55, true}};
    case SoundCue::Bump: return {{0.0, 0.09, 160.0, 70.0, 0.6, false}};
    case SoundCue::Catch: return {{0.0, 0.5, 440.0, 110.0, 0.45, true}};
    case SoundCue::Escape:
        return {{0.0, 0.12, 523.25, 523.25, 0.35, false},
                {0.09, 0.12, 659.25, 659.25, 0.35, false},
                {0.18, 0.12, 783.99, 783.99, 0.35, false},
                {0.27, 0.3, 1046.5, 1046.5, 0.4, false}};
    case SoundCue::Star: return {{0.0, 0.35, 1318.5, 1318.5, 0.25, false}, {0.07, 0.4, 1975.5, 1975.5, 0.2, false}};
    }
    return {};
}

double Wave(double phase, bool hollow) {
    const double fundamental = std::sin(phase);
    if (!hollow) return fundamental;
    return (fundamental + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) * 0.75;
}

// Adds the tone into `mix`, its phase followed sample by sample so that a glide stays smooth.
void AddTone(const Tone& tone, std::vector<double>& mix) {
    const auto first = static_cast<std::size_t>(tone.startSeconds * CueSampleRate);
    const auto count = static_cast<std::size_t>(tone.seconds * CueSampleRate);
    double phase = 0.0;
    for (std::size_t index = 0; index < count; ++index) {
        const double t = static_cast<double>(index) / CueSampleRate;
        const double hz = tone.fromHz + (tone.toHz - tone.fromHz) * t / tone.seconds;
        phase += 2 * std::numbers::pi * hz / CueSampleRate;
        const double attack = std::min(1.0, t / AttackSeconds);
        const double decay = std::exp(-5.0 * t / tone.seconds) * (1.0 - t / tone.seconds);
        mix[first + index] += tone.loudness * attack * decay * Wave(phase, tone.hollow);
    }
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

void PutTag(std::vector<std::uint8_t>& bytes, std::string_view tag) {
    for (const char letter : tag) bytes.push_back(static_cast<std::uint8_t>(letter));
}

}  // namespace

std::vector<std::int16_t> CueSamples(SoundCue cue) {
    const std::vector<Tone> tones = TonesOf(cue);
    double end = 0.0;
    for (const Tone& tone : tones) end = std::max(end, tone.startSeconds + tone.seconds);
    std::vector<double> mix(static_cast<std::size_t>(end * CueSampleRate) + 1, 0.0);
    for (const Tone& tone : tones) AddTone(tone, mix);
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const double value : mix) {
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767)));
    }
    return samples;
}

std::vector<std::uint8_t> WaveFile(const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    PutLittleEndian(bytes, 36 + dataSize, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, 1, 2);  // mono
    PutLittleEndian(bytes, CueSampleRate, 4);
    PutLittleEndian(bytes, CueSampleRate * BytesPerSample, 4);
    PutLittleEndian(bytes, BytesPerSample, 2);
    PutLittleEndian(bytes, 16, 2);
    PutTag(bytes, "data");
    PutLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

}  // namespace vg::ui
