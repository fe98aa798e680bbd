#include "game/ui/roots/AnimationTriggerProvider.h"

#include "engine/content/ClassRegistry.h"

namespace game {
namespace {

// Runs a stored callback once: it is dropped before it runs, as it may store a new one.
void RunOnce(std::function<void()>& slot) {
  std::function<void()> callback = std::move(slot);
  slot = nullptr;
  if (callback) callback();
}

}  // namespace

SE_CLASS(AnimationTriggerProvider, TriggerProvider);

void AnimationTriggerProvider::Init(std::function<void()> started,
                                    std::function<void()> completed) {
  _started = std::move(started);
  _completed = std::move(completed);
  RunOnce(_started);
}

void AnimationTriggerProvider::OnCompleted() { RunOnce(_completed); }

void AnimationTriggerProvider::OnAnimationEvent(const std::string& name) {
  if (name == kCompletedEvent) OnCompleted();
}

}  // namespace game
