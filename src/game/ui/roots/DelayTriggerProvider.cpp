#include "game/ui/roots/DelayTriggerProvider.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(DelayTriggerProvider, TriggerProvider);

void DelayTriggerProvider::DeclareFields(engine::FieldList<DelayTriggerProvider>& fields) {
  fields.Add("_delay", &DelayTriggerProvider::_delay);
}

void DelayTriggerProvider::Init(std::function<void()> started, std::function<void()> completed) {
  if (started) started();
  _timers.push_back(world()->timers().After(_delay, [this, done = std::move(completed)] {
    CancelPending();
    if (done) done();
  }));
}

void DelayTriggerProvider::CancelPending() {
  for (engine::TimerHandle& timer : _timers) timer.Dispose();
  _timers.clear();
}

// The timers are the world's, not the component's: they would call into a destroyed provider.
void DelayTriggerProvider::OnDestroy() { CancelPending(); }

}  // namespace game
