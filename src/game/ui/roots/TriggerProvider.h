#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

/// Tells an animated root when its animation starts and when it has finished.
class TriggerProvider : public engine::Component {
 public:
  /// `started` runs when the animation is to start, `completed` once it is over.
  virtual void Init(std::function<void()> started, std::function<void()> completed) = 0;
};

}  // namespace game
