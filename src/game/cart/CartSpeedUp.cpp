/*
 * Picks between a base speed and a boosted one by testing, each physics step, on which side of the
 * cart the squad's centre lies. Start takes the base from the route once, FixedUpdate computes
 * from that base and not from the current speed, so the boost cannot compound, and OnDisable puts
 * the base back.
 */
#include "game/cart/CartSpeedUp.h"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/Cart.h"
#include "game/cart/MoveToPath.h"
#include "game/cart/Steering.h"
#include "game/core/flow/Player.h"

namespace game {

SE_CLASS(CartSpeedUp, engine::Component);

void CartSpeedUp::DeclareFields(engine::FieldList<CartSpeedUp>& fields) {
  fields.Add("_speedMultiply", &CartSpeedUp::_speedMultiply);
}

void CartSpeedUp::Awake() {
  _cart = gameObject().GetComponent<Cart>();
  if (!_cart) spdlog::error("{} has no Cart on its object: the cart keeps one speed", Describe());
}

void CartSpeedUp::Start() {
  const MoveToPath* route = _cart ? _cart->MoveToPath() : nullptr;
  if (!route) return;
  _startSpeed = route->MovementSpeed();
  _hasStartSpeed = true;
}

bool CartSpeedUp::IsSquadAhead() const {
  const MoveToPath* route = _cart ? _cart->MoveToPath() : nullptr;
  const Player* player = Player::Instance();
  // A finished route has no segment to measure along.
  if (!route || !player || !route->TargetPos() || route->RouteSize() < 2) return false;
  // A squad standing on the cart counts as level with it.
  const glm::vec3 toCart = NormalizedOrZero(transform().Position() - player->CenterTransform().Position());
  // The vector runs from squad to cart, so a positive dot product means the squad is behind. On a
  // segment along +Z with the cart at z = 10 and the squad at z = 12, it is (0, 0, -1) and the
  // product is -1: ahead.
  return glm::dot(route->TargetPosNormal(), toCart) <= 0.0f;
}

void CartSpeedUp::FixedUpdate() {
  MoveToPath* route = _cart ? _cart->MoveToPath() : nullptr;
  // Until Start has read a base speed, _startSpeed is 0, and writing it would halt the cart.
  if (!route || !_hasStartSpeed) return;
  route->SetMovementSpeed(IsSquadAhead() ? _startSpeed * _speedMultiply : _startSpeed);
}

void CartSpeedUp::OnDisable() {
  MoveToPath* route = _cart ? _cart->MoveToPath() : nullptr;
  if (route && _hasStartSpeed) route->SetMovementSpeed(_startSpeed);
}

}  // namespace game
