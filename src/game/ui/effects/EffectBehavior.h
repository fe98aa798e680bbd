#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A visual effect that is switched on and off as a whole.
class EffectBehavior : public engine::Component {
 public:
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  void SetActive(bool active);
};

}  // namespace game
