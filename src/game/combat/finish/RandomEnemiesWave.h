#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/time/Routine.h"
#include "game/combat/finish/EnemyWave.h"

namespace game {

/// A wave whose enemies all come in the frame after it starts, each at a random point of a
/// box around the wave, at one height.
class RandomEnemiesWave final : public EnemyWave {
 public:
  /// The box's centre, from the wave's position (its height is not used).
  glm::vec3 Center{0.0f};
  /// The box's half extents on x and z.
  glm::vec3 Size{1.0f};
  /// The height every enemy starts at, in world space.
  float SpawnYPos = 0.0f;

  static void DeclareFields(engine::FieldList<RandomEnemiesWave>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Spawn();

  engine::RoutineHandle _spawn;
};

}  // namespace game
