#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class Damageable;

/// Kills a set list of Damageables when a content callback asks it to.
class DamagableKiller : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<DamagableKiller>& fields);

  /// A Neitral hit of the largest amount on each entry still there, in order;
  /// immortal ones survive it.
  void Kill();

 private:
  std::vector<engine::Handle<Damageable>> _damagablesToKill;
};

}  // namespace game
