#pragma once

#include <functional>
#include <string_view>

#include "game/core/events/Notification.h"

namespace engine {
class Scene;
}

namespace game {

class SoundSystem;
struct SoundContainer;

/// Plays sounds by name through the active SoundSystem. Every call is silent
/// (and PlayCoroSoundFX calls its action at once) while no system is set or
/// after it was destroyed. The name "-" marks "no sound" in authored fields;
/// PlaySoundFx, PlayLoopFX and StopLoopFX ignore it.
class SoundPlayer {
 public:
  SoundPlayer() = delete;

  /// Raised by InvokeEvents: sound objects and music re-read their stored mute states.
  static inline const Notification<> UpdateSound;
  static inline const Notification<> UpdateMusic;

  /// Uses the first SoundSystem found in `scene` (none: every call is silent).
  static void Initialize(const engine::Scene& scene);
  static void Initialize(SoundSystem& system);

  static void PlaySoundFx(std::string_view name);
  static void PlayLoopFX(std::string_view name);
  static void StopLoopFX(std::string_view name);
  /// Plays a clip of the name other than the one it played last, even in an earlier run.
  static void PlayNotRepeatSoundFx(std::string_view name);
  /// Plays unless the drawn clip of the name still plays from the last such call.
  static void PlayNotPlaying(std::string_view name);
  /// Plays the name and calls `action` once that play has ended.
  static void PlayCoroSoundFX(std::string_view name, std::function<void()> action);
  /// A container of the name drawn at random; null when there is none.
  static const SoundContainer* getContainer(std::string_view name);

  static void SetSoundEnabled(bool on);
  static void SetMusicEnabled(bool on);
  /// Raises UpdateMusic, then UpdateSound.
  static void InvokeEvents();
};

}  // namespace game
