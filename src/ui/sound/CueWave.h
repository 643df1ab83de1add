// Each cue synthesised as a short wave file (16-bit mono PCM), so that the game ships no recorded sound.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/SoundCue.h"

namespace vg::ui {

inline constexpr int CueSampleRate = 22050;

// The samples of the cue, from -32767 to 32767.
std::vector<std::int16_t> CueSamples(SoundCue cue);
// The samples in a RIFF WAVE file, byte for byte as written to disk.
std::vector<std::uint8_t> WaveFile(const std::vector<std::int16_t>& samples);

}  // namespace vg::ui
