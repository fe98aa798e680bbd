/*
 * Keeps a level in the save system and hands it to the derived class through SetLevelInternal,
 * either after raising it or as it stands.
 */
#include "game/economy/UpgradeBehavior.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/ActionBase.h"
#include "game/economy/Money.h"
#include "game/persistence/SaveSystem.h"

namespace game {

SE_CLASS(UpgradeBehavior, engine::Component);

void UpgradeBehavior::DeclareFields(engine::FieldList<UpgradeBehavior>& fields) {
  fields.Add("_upgradeAction", &UpgradeBehavior::_upgradeAction);
}

int UpgradeBehavior::Level() const { return SaveSystem::Load(PrefsKey(), 0); }

void UpgradeBehavior::Upgrade() {
  const int level = SaturatingAdd(Level(), 1);
  // Saved first, so code that reads Level() while the level is applied or the action fires sees
  // the new one.
  SaveSystem::Save(PrefsKey(), level);
  SetLevelInternal(level);
  if (ActionBase* action = _upgradeAction.Get()) action->Fire();
}

void UpgradeBehavior::Init() { SetLevelInternal(Level()); }

}  // namespace game
