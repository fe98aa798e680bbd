/*
 * Measures one distance, from this object to the squad's centre, and derives both the ratio to the
 * radius and the inside test from it.
 */
#include "game/cart/CirclePlayerZone.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Transform.h"

namespace game {

SE_CLASS(CirclePlayerZone, PlayerZone);

void CirclePlayerZone::DeclareFields(engine::FieldList<CirclePlayerZone>& fields) {
  fields.Add("Radius", &CirclePlayerZone::Radius);
}

float CirclePlayerZone::DistanceToTarget() const {
  const engine::Transform* target = Target();
  // Infinity spares both callers a null check: it is never less than a finite Radius.
  return target ? glm::distance(transform().Position(), target->Position()) : std::numeric_limits<float>::infinity();
}

float CirclePlayerZone::NormalDistance() const { return DistanceToTarget() / Radius; }

bool CirclePlayerZone::IsTransformContainInZone() const { return DistanceToTarget() < Radius; }

}  // namespace game
