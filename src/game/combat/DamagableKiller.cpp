/*
 * Deals one overwhelming hit to each Damageable in an authored list when content calls Kill.
 */
#include "game/combat/DamagableKiller.h"

#include <limits>

#include "engine/content/ClassRegistry.h"
#include "game/combat/Damageable.h"

namespace game {

SE_CLASS(DamagableKiller, engine::Component);

void DamagableKiller::DeclareFields(engine::FieldList<DamagableKiller>& fields) {
  fields.Add("_damagablesToKill", &DamagableKiller::_damagablesToKill).Method("Kill", &DamagableKiller::Kill);
}

void DamagableKiller::Kill() {
  for (const auto& entry : _damagablesToKill) {
    // Looked up just before its own hit, so an entry emptied by an earlier one is skipped.
    if (Damageable* target = entry.Get()) target->DealDamage(std::numeric_limits<int>::max(), Damageable::Team::Neitral, {});
  }
}

}  // namespace game
