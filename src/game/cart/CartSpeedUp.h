#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class Cart;

/// Speeds the cart up while the squad runs level with it or ahead along its route. It writes
/// the route's speed every physics step, so nothing else may set it while this is enabled.
class CartSpeedUp final : public engine::Component {
 public:
  /// Whether the squad's centre is level with or ahead of the cart along the current
  /// segment; false once the route has no target or without a squad.
  bool IsSquadAhead() const;

  static void DeclareFields(engine::FieldList<CartSpeedUp>& fields);

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  float _speedMultiply = 1.5f;

  engine::Handle<Cart> _cart;
  float _startSpeed = 0;
  bool _hasStartSpeed = false;
};

}  // namespace game
