#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Slider;
}  // namespace engine

namespace game {

class Damageable;

/// The cart's health on the screen: hidden until the health changes, then shown for HideTime
/// seconds of game time. Each change starts a hide of its own and none is cancelled, so the
/// earliest one pending hides the bar.
class CartHPBar final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CartHPBar>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHPChange(int hp);

  /// None: the Damageable on this object or above it (the bar pasted under the cart).
  engine::Handle<Damageable> AttachedDamageable;
  engine::Handle<engine::CanvasGroup> CanvasGroup;
  engine::Handle<engine::Slider> Slider;
  float HideTime = 2.0f;

  engine::ListenerToken _hpToken;
};

}  // namespace game
