#pragma once

#include "game/core/events/Notification.h"

namespace engine {
class Haptics;
}

namespace game {

/// The persistent vibration switch over the platform's haptics: the stored
/// "VibrationState" (absent: on) and the haptics' own IsActive gate.
class VibrationSettings {
 public:
  VibrationSettings() = delete;

  static inline const Notification<bool> VibrationStateUpdated;

  /// On only when the stored value is exactly 1.
  static bool VibrationState();
  /// Stores the state, gates `haptics` with it and raises VibrationStateUpdated.
  static void SetVibration(engine::Haptics& haptics, bool state);
  /// Applies the stored state to `haptics`.
  static void Init(engine::Haptics& haptics);
};

}  // namespace game
