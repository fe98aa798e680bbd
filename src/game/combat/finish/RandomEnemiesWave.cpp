/*
 * Scatters a wave's enemies with the game's shared random source. OnEnable only queues the work,
 * Spawn creates all Count enemies in one pass, and OnDisable cancels a spawn still waiting for its
 * frame.
 */
#include "game/combat/finish/RandomEnemiesWave.h"

#include "engine/content/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace game {

SE_CLASS(RandomEnemiesWave, EnemyWave);

void RandomEnemiesWave::DeclareFields(engine::FieldList<RandomEnemiesWave>& fields) {
  fields.Add("Center", &RandomEnemiesWave::Center)
      .Add("Size", &RandomEnemiesWave::Size)
      .Add("SpawnYPos", &RandomEnemiesWave::SpawnYPos);
}

void RandomEnemiesWave::OnEnable() {
  EnemyWave::OnEnable();
  _spawn = StartRoutine(engine::Sequence().Wait(engine::Wait::Frame()).Then([this] { Spawn(); }));
}

void RandomEnemiesWave::OnDisable() {
  StopRoutine(_spawn);
  EnemyWave::OnDisable();
}

void RandomEnemiesWave::Spawn() {
  engine::Random& random = engine::GameRandom();
  // The wave's rotation plays no part. With origin.x 10, Center.x 2 and Size.x 3, x falls between
  // 9 and 15.
  const glm::vec3 origin = transform().Position();
  for (int i = 0; i < Count; ++i) {
    // x before z, so a seed always gives the same layout.
    const float x = origin.x + Center.x + random.Range(-Size.x, Size.x);
    const float z = origin.z + Center.z + random.Range(-Size.z, Size.z);
    CreateDamageable({x, SpawnYPos, z});
  }
}

}  // namespace game
