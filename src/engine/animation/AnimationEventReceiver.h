#pragma once

#include <string>

namespace engine {

/// Implemented by components that want the animation events of the Animator
/// on their object. Only active, enabled components receive them.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace engine
