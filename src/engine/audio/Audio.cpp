/*
 * Feeds one sound backend at a time, silent at first, with the mixer's gain and the real time that
 * passes between frames. Opening or closing the device replaces the whole backend, which is
 * refused while any voice exists.
 */
#include "engine/audio/Audio.h"

#include <string>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

// Starting from the current clock keeps the first Advance from counting time before this object
// existed.
Audio::Audio(World& world)
    : _world(world), _backend(std::make_unique<SilentAudioBackend>()), _lastRealTime(world.RealTimeSinceStartup()) {
  _mixer.OnGainChanged([this](float gain) { _backend->SetListenerGain(gain); });
  // Sound runs in real time: pausing the game (time scale 0) does not stop it.
  // The world's own real clock keeps headless runs repeatable.
  _advance = _world.AddSystem(FramePhase::FrameBegin, [this] {
    const double now = _world.RealTimeSinceStartup();
    _backend->Advance(now - _lastRealTime);
    _lastRealTime = now;
  });
}

Audio::~Audio() {
  // The system's callback captures `this`, so it must not outlive the object.
  _world.RemoveSystem(_advance);
}

bool Audio::OpenDevice() {
  if (_hasDevice) return true;
  if (!CanSwitchOutput("open the output device")) return false;
  std::string whyNot;
  auto device = OpenAlAudioBackend::Open(whyNot);
  if (!device) {
    spdlog::warn("audio: {}; the game plays silent", whyNot);
    return false;
  }
  Use(std::move(device), true);
  return true;
}

void Audio::CloseDevice() {
  if (!_hasDevice || !CanSwitchOutput("close the output device")) return;
  Use(std::make_unique<SilentAudioBackend>(), false);
}

bool Audio::CanSwitchOutput(const char* action) const {
  const std::size_t voices = _backend->VoiceCount();
  // Voices of the silent backend count too, since their ids mean nothing to its replacement.
  if (voices == 0) return true;
  spdlog::warn("audio: cannot {} while audio sources are enabled ({} voices); switch outputs before loading scenes",
               action, voices);
  return false;
}

void Audio::Use(std::unique_ptr<AudioBackend> backend, bool device) {
  _backend = std::move(backend);
  _hasDevice = device;
  // A new backend has not heard earlier gain changes, so the current one is passed on at once.
  _backend->SetListenerGain(_mixer.Gain());
}

}  // namespace engine
