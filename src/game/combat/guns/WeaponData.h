#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "game/combat/guns/BulletData.h"

namespace game {

/// How a gun fires: one volley of bullets, each followed by its own pause, then the pause
/// between volleys; and optionally a magazine.
class WeaponData final : public engine::Asset {
 public:
  bool IsLimitedShotsCount = false;
  int MaxBulletCount = 1;
  /// The gunner fires at opponents within this straight distance.
  float AttackDistance = 10;
  std::vector<BulletData> BulletsPerShot;
  /// Seconds after a volley.
  float DelayBetweenShots = 0;

  static void DeclareFields(engine::FieldList<WeaponData>& fields);
};

}  // namespace game
