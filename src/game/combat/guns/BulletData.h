#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class Template;
}

namespace game {

/// One bullet of a volley: what it does, how it flies, and the template (whose root carries
/// a Bullet) it is taken from.
struct BulletData {
  int Damage = 0;
  /// Push strength; 0 sends no push with the hit.
  int Repulsion = 0;
  /// World units per second.
  float ShotSpeed = 0;
  /// Range in world units, flown as time: Distance / ShotSpeed seconds.
  float Distance = 0;
  /// Seconds after this bullet before the next entry of the volley, or before the volley pause.
  float Delay = 0;
  /// Half-width in degrees of the random turn about the vertical axis.
  float Spread = 0;
  engine::Handle<const engine::Template> BulletPrefab;

  static void DeclareFields(engine::FieldList<BulletData>& fields);
};

}  // namespace game
