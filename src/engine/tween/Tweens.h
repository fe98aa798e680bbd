#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

/// The world's tweens: values driven from where they are when the tween
/// starts (after its delay) to a target, over a duration or at a speed. All
/// tweens advance once per frame, at the frame's start, on scaled or real
/// time; the pool they live in is reused, so running tweens allocate nothing.
///
/// A tween belongs to an object (a transform's to its GameObject); when that
/// object is destroyed the tween ends silently, without callbacks.
class Tweens final : public WorldService {
 public:
  explicit Tweens(World& world);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /// World position.
  Tween Move(Transform& target, glm::vec3 to, float duration);
  Tween LocalMove(Transform& target, glm::vec3 to, float duration);
  /// Local scale.
  Tween Scale(Transform& target, glm::vec3 to, float duration);
  /// World rotation, the shorter way round.
  Tween Rotate(Transform& target, glm::quat to, float duration);
  Tween LocalRotate(Transform& target, glm::quat to, float duration);
  /// Turns by Euler angles (degrees) on top of the local rotation, all the way:
  /// 720 about y is two whole turns.
  Tween RotateBy(Transform& target, glm::vec3 eulerDegrees, float duration);
  /// Moves to `to` along the straight line (eased) while hopping `jumps`
  /// parabolic arcs of `height` above it.
  Tween Jump(Transform& target, glm::vec3 to, float height, int jumps, float duration);
  /// A value read and written through `getter` and `setter`, which must stay
  /// valid while `owner` lives (an alpha, a fill amount).
  Tween To(const Object& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
           float duration);
  /// A colour (or any 4-vector) read and written through `getter` and `setter`.
  Tween To(const Object& owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
           glm::vec4 to, float duration);

  /// Ends every tween of `target`, as Tween::Kill does; returns how many.
  int KillTweensOf(const Object& target, bool complete = false);
  /// Tweens waiting for their delay or running.
  std::size_t ActiveCount() const;

 private:
  friend class Tween;
  struct Impl;

  TweenSettings* SettingsOf(std::uint64_t id) const;
  void Kill(std::uint64_t id, bool complete);

  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
