#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/ui/effects/EffectBehavior.h"

namespace engine {
class Graphic;
}

namespace game {

/// Greys out a set of graphics, such as a shop card the player cannot pay for yet. Left empty in
/// content, the targets are every graphic on this object and below it.
class GrayscaleEffectApplier final : public EffectBehavior {
 public:
  static void DeclareFields(engine::FieldList<GrayscaleEffectApplier>& fields);

  /// Fully grey.
  void Enable() override { SetEffect(1.0f); }
  /// As authored.
  void Disable() override { SetEffect(0.0f); }
  float Effect() const { return _effect; }
  /// Stores `amount` (0 to 1) and applies it to every target.
  void SetEffect(float amount);

 protected:
  void Awake() override;
  void OnEnable() override { Enable(); }
  void OnDisable() override { Disable(); }

 private:
  float _effect = 1.0f;
  std::vector<engine::Handle<engine::Graphic>> _targets;
};

}  // namespace game
