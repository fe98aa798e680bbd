/*
 * Turns the configured rings into one flat list of slot offsets at Awake. Rings are laid out in
 * list order after the optional centre slot, so that order decides which members stand on which
 * ring.
 */
#include "game/squad/RingSquadPositions.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(RingSquadPositions, SquadPositions);

void RingSquadPositions::Ring::DeclareFields(engine::FieldList<Ring>& fields) {
  fields.Add("Distance", &Ring::Distance).Add("RingCount", &Ring::RingCount);
}

void RingSquadPositions::DeclareFields(engine::FieldList<RingSquadPositions>& fields) {
  fields.Add("_rings", &RingSquadPositions::_rings)
      .Add("IsIncludeCenterPoint", &RingSquadPositions::IsIncludeCenterPoint);
}

void RingSquadPositions::Awake() {
  _localPositions.clear();
  if (IsIncludeCenterPoint) _localPositions.emplace_back(0.0f);
  for (const Ring& ring : _rings) {
    // Skipping here keeps the division below from meeting a zero; the next ring's slots simply
    // follow on.
    if (ring.RingCount <= 0) continue;
    const float step = 360.0f / static_cast<float>(ring.RingCount);
    for (int i = 0; i < ring.RingCount; ++i) {
      // A RingCount of 4 gives a step of 90 and angles 90, 180, 270 and 360: +Z, -X, -Z, +X.
      const float angle = glm::radians(90.0f + static_cast<float>(i) * step);
      _localPositions.emplace_back(ring.Distance * std::cos(angle), 0.0f, ring.Distance * std::sin(angle));
    }
  }
}

}  // namespace game
