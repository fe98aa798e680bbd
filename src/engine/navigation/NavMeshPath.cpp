/*
 * Measures a path by summing its legs in three dimensions, giving 0 for fewer than two corners,
 * and resets it.
 */
#include "engine/navigation/NavMeshPath.h"

#include <glm/geometric.hpp>

namespace engine {

float NavMeshPath::Length() const {
  float length = 0.0f;
  for (std::size_t i = 1; i < _corners.size(); ++i) length += glm::distance(_corners[i - 1], _corners[i]);
  return length;
}

void NavMeshPath::Clear() {
  _corners.clear();
  _status = NavMeshPathStatus::Invalid;
}

}  // namespace engine
