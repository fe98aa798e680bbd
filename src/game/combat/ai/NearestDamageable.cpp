/*
 * Finds the closest candidate in a single scan, comparing squared distances so that no square root
 * is taken. Entries must not be null.
 */
#include "game/combat/ai/NearestDamageable.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/scene/Transform.h"
#include "game/combat/Damageable.h"

namespace game {

Damageable* NearestDamageable(std::span<Damageable* const> candidates, glm::vec3 from) {
  Damageable* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (Damageable* candidate : candidates) {
    const glm::vec3 offset = candidate->transform().Position() - from;
    const float distance = glm::dot(offset, offset);
    // Strictly less, so for squared distances 9, 4, 4 the second entry is kept.
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace game
