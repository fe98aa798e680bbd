#pragma once

#include <string_view>

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class Animator;
}

namespace game {

class Damageable;

/// Pulses the screen's edges when the cart is hurt: on each level load it finds the level's
/// cart and, on each of its hits, fires the "CartDamaged" trigger of its own animator.
class VinetteAnimation final : public engine::Component {
 public:
  static constexpr std::string_view CartDamaged = "CartDamaged";

  static void DeclareFields(engine::FieldList<VinetteAnimation>& fields);

  void Trigger();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _dispose.Dispose(); }

 private:
  void LevelManagerOnLevelLoaded();
  void OnCartTakeDamage(int lost);

  engine::Handle<engine::Animator> _animator;
  engine::Handle<Damageable> _cart;
  engine::ListenerToken _cartToken;
  EventDisposal _dispose;
};

}  // namespace game
