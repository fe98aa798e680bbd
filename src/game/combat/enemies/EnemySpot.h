#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

class Enemy;

/// A level's enemy along the way: as the level starts, one enemy of `Prefab` is taken from
/// the pool registered for that template and stood here, facing as this object faces, idle
/// until Wake sends it after the squad (bound to a SpotPlayer or a trigger ahead of the squad).
class EnemySpot final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<EnemySpot>& fields);

  /// The enemy standing here; null before the start or when no pool could give one.
  game::Enemy* Enemy() const { return _enemy.Get(); }
  bool IsAwake() const { return _isAwake; }
  /// The enemy's template, telling levels' enemy mixes apart.
  const engine::Template* Prefab() const { return _prefab.Get(); }

  /// Once: the enemy rises to its height, as a wave's does, and then follows. Nothing when it
  /// is already dead or back in its pool.
  void Wake();

 protected:
  void Start() override;

 private:
  engine::Handle<const engine::Template> _prefab;
  engine::Handle<game::Enemy> _enemy;
  bool _isAwake = false;
};

}  // namespace game
