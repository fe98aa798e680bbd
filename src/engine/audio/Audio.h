#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/World.h"

namespace engine {

class AudioBackend;

/// The world's sound output. It starts silent: voices keep time as if they
/// played (see SilentAudioBackend) but nothing is heard, which is what
/// headless runs want. OpenDevice switches to the default output device.
/// Everything plays through Mixer(), whose "Volume" sets the listener gain.
class Audio final : public WorldService {
 public:
  explicit Audio(World& world);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Plays through the default output device from now on. When none opens,
  /// logs one warning, stays silent and returns false; the game goes on.
  /// Voices cannot move between outputs, so this is refused (false, with a
  /// warning) while any source holds one: open the device before loading scenes.
  /// OpenAL has one current context per process, so one world at a time may
  /// hold the device.
  bool OpenDevice();
  /// Closes the device and goes silent; refused like OpenDevice while voices exist.
  void CloseDevice();
  bool HasDevice() const { return _hasDevice; }

  AudioMixer& Mixer() { return _mixer; }

 private:
  friend class AudioSource;

  AudioBackend& Backend() { return *_backend; }
  bool CanSwitchOutput(const char* action) const;
  void Use(std::unique_ptr<AudioBackend> backend, bool device);

  World& _world;
  AudioMixer _mixer;
  std::unique_ptr<AudioBackend> _backend;
  bool _hasDevice = false;
  double _lastRealTime;
  World::SystemId _advance;
};

}  // namespace engine
