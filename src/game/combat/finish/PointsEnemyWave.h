#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "game/combat/finish/EnemyWave.h"

namespace game {

/// A wave whose enemies all come at once, one at each of its offsets from the wave.
class PointsEnemyWave final : public EnemyWave {
 public:
  /// One offset per enemy: at least Count of them.
  std::vector<glm::vec3> Positions;

  static void DeclareFields(engine::FieldList<PointsEnemyWave>& fields);

 protected:
  void OnEnable() override;
};

}  // namespace game
