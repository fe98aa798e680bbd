#pragma once

#include <span>

#include <glm/vec3.hpp>

namespace game {

class Damageable;

/// The entry closest to `from` in straight 3D distance; of equal distances the earlier entry
/// wins, so the registry's order (enabled or revived first) breaks ties. Null for an empty
/// list. One pass, no allocation: gunners call it every physics step.
Damageable* NearestDamageable(std::span<Damageable* const> candidates, glm::vec3 from);

}  // namespace game
