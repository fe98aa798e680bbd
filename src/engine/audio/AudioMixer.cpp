/*
 * Keeps one volume in decibels and hands its linear gain to the registered callback each time a
 * value is accepted, even an unchanged one. A refused value leaves the stored volume as it was.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

namespace engine {

bool AudioMixer::SetFloat(std::string_view name, float value) {
  if (name != kVolume) {
    spdlog::warn("audio mixer: no exposed parameter '{}' (the mixer exposes \"{}\")", name, kVolume);
    return false;
  }
  // -inf is what 20*log10(0) gives for a slider at zero: silent, like -80.
  if (std::isnan(value) || value == std::numeric_limits<float>::infinity()) {
    spdlog::warn("audio mixer: \"{}\" cannot be set to {}", name, value);
    return false;
  }
  _volumeDecibels = value;
  if (_apply) _apply(Gain());
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  if (name != kVolume) return std::nullopt;
  return _volumeDecibels;
}

float AudioMixer::DecibelsToGain(float decibels) {
  if (decibels <= kSilentDecibels) return 0.0f;
  // -20 dB gives 10^-1 = 0.1; positive values amplify, as +20 dB gives 10.
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
