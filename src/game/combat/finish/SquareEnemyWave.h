#pragma once

#include "engine/content/Fields.h"
#include "engine/time/Routine.h"
#include "game/combat/finish/EnemyWave.h"

namespace game {

/// A wave whose enemies come one every Delay seconds (the first at once), filling a grid in
/// the wave's own axes: rows of RawCounts along x, row after row along z.
class SquareEnemyWave final : public EnemyWave {
 public:
  /// Enemies per row: 1 or more.
  int RawCounts = 1;
  float DistanceBetweenPoints = 1.0f;
  /// Seconds between two enemies.
  float Delay = 0.1f;

  static void DeclareFields(engine::FieldList<SquareEnemyWave>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RoutineHandle _spawn;
};

}  // namespace game
