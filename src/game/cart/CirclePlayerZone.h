#pragma once

#include "engine/content/Fields.h"
#include "game/cart/PlayerZone.h"

namespace game {

/// The squad's centre closer than Radius to this object (exactly at Radius is outside).
class CirclePlayerZone final : public PlayerZone {
 public:
  float Radius = 1;

  /// Distance to the squad's centre in radii; infinite without a player.
  float NormalDistance() const;
  bool IsTransformContainInZone() const override;

  static void DeclareFields(engine::FieldList<CirclePlayerZone>& fields);

 private:
  float DistanceToTarget() const;
};

}  // namespace game
