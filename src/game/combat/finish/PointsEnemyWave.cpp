#include "game/combat/finish/PointsEnemyWave.h"

#include <stdexcept>
#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Transform.h"

namespace game {

SE_CLASS(PointsEnemyWave, EnemyWave);

void PointsEnemyWave::DeclareFields(engine::FieldList<PointsEnemyWave>& fields) {
  fields.Add("Positions", &PointsEnemyWave::Positions);
}

void PointsEnemyWave::OnEnable() {
  EnemyWave::OnEnable();
  if (Count > static_cast<int>(Positions.size())) {
    // Fewer enemies than Count could never all die, so the finish would never be won.
    throw std::runtime_error("Positions has " + std::to_string(Positions.size()) + " entries for a Count of " +
                             std::to_string(Count));
  }
  const glm::vec3 origin = transform().Position();
  for (int i = 0; i < Count; ++i) CreateDamageable(origin + Positions[static_cast<std::size_t>(i)]);
}

}  // namespace game
