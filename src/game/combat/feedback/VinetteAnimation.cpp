/*
 * Fires an animator trigger when the current level's cart takes damage. The chain has two links:
 * LevelLoaded runs LevelManagerOnLevelLoaded, which moves the damage listener to the cart it
 * finds, and that cart's hits run Trigger. _dispose holds the level subscription, _cartToken the
 * cart's.
 */
#include "game/combat/feedback/VinetteAnimation.h"

#include <spdlog/spdlog.h>

#include "engine/animation/Animator.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/cart/Cart.h"
#include "game/combat/Damageable.h"
#include "game/levels/LevelManager.h"

namespace game {

SE_CLASS(VinetteAnimation, engine::Component);

void VinetteAnimation::DeclareFields(engine::FieldList<VinetteAnimation>& fields) {
  fields.Method("Trigger", &VinetteAnimation::Trigger);
}

void VinetteAnimation::Awake() {
  _animator = gameObject().GetComponent<engine::Animator>();
  if (!_animator) spdlog::error("{} has no Animator beside it: the cart's hits show nothing", Describe());
}

void VinetteAnimation::OnEnable() {
  AddTo(LevelManager::LevelLoaded.Add(this, &VinetteAnimation::LevelManagerOnLevelLoaded), _dispose);
}

void VinetteAnimation::LevelManagerOnLevelLoaded() {
  // A cart that lives on through the load would otherwise be listened to twice.
  if (Damageable* previous = _cart.Get()) previous->TakeDamage().Remove(_cartToken);
  // Cleared before the search, so that a level without a cart leaves no old handle paired with a
  // token already removed.
  _cart = nullptr;
  const Cart* cart = world()->ActiveScene().FindObjectOfType<Cart>();
  Damageable* damageable = cart ? cart->Damageable() : nullptr;
  if (!damageable) return;
  _cart = damageable;
  _cartToken = damageable->TakeDamage().Add(this, &VinetteAnimation::OnCartTakeDamage);
}

void VinetteAnimation::OnCartTakeDamage(int /*lost*/) { Trigger(); }

// Content can call this too, without a hit; with no animator it does nothing.
void VinetteAnimation::Trigger() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(CartDamaged);
}

}  // namespace game
