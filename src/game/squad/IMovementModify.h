#pragma once

#include <glm/vec3.hpp>

namespace game {

/// A component next to the squad's movement that may rewrite the velocity computed from the
/// stick before it reaches the body. Modifiers run in component order.
class IMovementModify {
 public:
  /// `startPos` is the body's position now; `dir` the velocity so far.
  virtual void OverrideDirection(glm::vec3 startPos, glm::vec3& dir) = 0;

 protected:
  IMovementModify() = default;
  ~IMovementModify() = default;
  IMovementModify(const IMovementModify&) = default;
  IMovementModify& operator=(const IMovementModify&) = default;
};

}  // namespace game
