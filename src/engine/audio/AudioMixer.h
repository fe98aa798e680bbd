#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// The mixer everything plays through. It exposes one parameter, "Volume",
/// an attenuation in decibels applied to the listener: 0 dB plays at full
/// level, -80 dB or below is silent.
class AudioMixer {
 public:
  static constexpr std::string_view kVolume = "Volume";
  static constexpr float kSilentDecibels = -80.0f;

  /// Sets an exposed parameter; false (with a warning) for a name that is
  /// not exposed, NaN or +infinity (-infinity is silent).
  bool SetFloat(std::string_view name, float value);
  /// An exposed parameter's value; empty for a name that is not exposed.
  std::optional<float> GetFloat(std::string_view name) const;

  /// The linear gain the "Volume" parameter gives.
  float Gain() const { return DecibelsToGain(_volumeDecibels); }
  /// 10^(dB/20); 0 at kSilentDecibels and below.
  static float DecibelsToGain(float decibels);

  /// Called with the new gain whenever it changes; Audio wires it to the listener.
  void OnGainChanged(std::function<void(float gain)> apply) { _apply = std::move(apply); }

 private:
  float _volumeDecibels = 0.0f;
  std::function<void(float)> _apply;
};

}  // namespace engine
