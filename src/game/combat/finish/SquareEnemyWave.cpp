/*
 * Spawns a grid of enemies one at a time from a routine that OnEnable starts and OnDisable stops.
 */
#include "game/combat/finish/SquareEnemyWave.h"

#include <stdexcept>
#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Transform.h"

namespace game {

SE_CLASS(SquareEnemyWave, EnemyWave);

void SquareEnemyWave::DeclareFields(engine::FieldList<SquareEnemyWave>& fields) {
  fields.Add("RawCounts", &SquareEnemyWave::RawCounts)
      .Add("DistanceBetweenPoints", &SquareEnemyWave::DistanceBetweenPoints)
      .Add("Delay", &SquareEnemyWave::Delay);
}

void SquareEnemyWave::OnEnable() {
  EnemyWave::OnEnable();
  // The routine divides by RawCounts, so zero must be refused before it starts.
  if (RawCounts < 1) throw std::runtime_error("RawCounts is " + std::to_string(RawCounts) + ", it must be 1 or more");
  // The index lives in the routine itself, so each enable fills the grid from its first place
  // again.
  _spawn = StartRoutine([this, i = 0]() mutable {
    if (i >= Count) return engine::Wait::Stop();
    // With RawCounts 3, enemy 4 gets row 1 and column 1.
    const int row = i / RawCounts;
    const int column = i - row * RawCounts;
    const glm::vec3 offset(DistanceBetweenPoints * static_cast<float>(column), 0.0f,
                           DistanceBetweenPoints * static_cast<float>(row));
    CreateDamageable(transform().Position() + transform().Rotation() * offset);
    ++i;
    return engine::Wait::Seconds(Delay);
  });
}

void SquareEnemyWave::OnDisable() {
  StopRoutine(_spawn);
  EnemyWave::OnDisable();
}

}  // namespace game
