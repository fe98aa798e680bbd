#include "game/core/actions/DelayedAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(DelayedAction, ActionBase);

void DelayedAction::DeclareFields(engine::FieldList<DelayedAction>& fields) {
  fields.Add("_delay", &DelayedAction::_delay).Add("_action", &DelayedAction::_action);
}

// In the destructor, not OnDestroy: a component that never woke still has to
// take its timers, which point at it, along.
DelayedAction::~DelayedAction() {
  for (engine::TimerHandle& timer : _disposable) timer.Dispose();
}

void DelayedAction::Fire() {
  std::erase_if(_disposable, [](const engine::TimerHandle& timer) { return !timer.Pending(); });
  _disposable.push_back(world()->timers().After(_delay, [this] { Required(_action, *this, "_action").Fire(); }));
}

}  // namespace game
