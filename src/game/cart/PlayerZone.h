#pragma once

#include "game/cart/Zone.h"

namespace engine {
class Transform;
}

namespace game {

/// A zone around the squad's centre: outside whenever there is no player.
class PlayerZone : public Zone {
 public:
  /// The squad's centre; null without a player.
  static const engine::Transform* Target();

  bool IsContainTargetInZone() const override;
  /// Whether Target, which is there, lies inside.
  virtual bool IsTransformContainInZone() const = 0;
};

}  // namespace game
