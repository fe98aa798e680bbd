#include "game/core/actions/CooldownAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(CooldownAction, ActionBase);

void CooldownAction::DeclareFields(engine::FieldList<CooldownAction>& fields) {
  fields.Add("Delay", &CooldownAction::Delay)
      .Add("_action", &CooldownAction::_action)
      .Method("ClearCooldown", &CooldownAction::ClearCooldown);
}

void CooldownAction::Fire() {
  if (_isInCooldown) return;
  Required(_action, *this, "_action").Fire();
  _isInCooldown = true;
  // The timer outlives the component on purpose; by handle, its end finds
  // the component gone and does nothing.
  _disposable = world()->timers().After(Delay, [self = engine::Handle<CooldownAction>(this)] {
    if (CooldownAction* action = self.Get()) action->_isInCooldown = false;
  });
}

void CooldownAction::ClearCooldown() {
  _disposable.Dispose();
  _isInCooldown = false;
}

}  // namespace game
