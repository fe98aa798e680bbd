#pragma once

#include "engine/scene/World.h"

namespace engine {

/// Short vibration pulses. Desktops have no motor, so a pulse is only
/// logged (debug level); IsActive gates every pulse, as on a phone.
class Haptics final : public WorldService {
 public:
  explicit Haptics(World&) {}

  void Init();
  bool IsActive() const { return _active; }
  void SetActive(bool active) { _active = active; }

  /// The short pulse after a purchase or a pay-out.
  void VibratePeek();
  /// The pulse when an item is sold.
  void VibratePop();

 private:
  void Pulse(const char* kind);

  bool _active = true;
};

}  // namespace engine
