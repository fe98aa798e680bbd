/*
 * Builds delayed and conditional callbacks as routine bodies. The Invoke methods start them on
 * this component, while the Plugin methods only return the body for a caller to run.
 */
#include "game/core/flow/ExtendedMono.h"

#include <utility>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(ExtendedMono, engine::Component);

void ExtendedMono::InvokeAtTime(float time, std::function<void()> endAction) {
  StartRoutine(WaitPlugin(time, std::move(endAction)));
}

engine::RoutineBody ExtendedMono::WaitPlugin(float time, std::function<void()> endAction) {
  engine::Sequence sequence;
  sequence.Wait(engine::Wait::Seconds(time));
  // An empty `std::function` throws when called, so without a callback the sequence only waits.
  if (endAction) sequence.Then(std::move(endAction));
  return sequence;
}

void ExtendedMono::InvokeAtCondition(std::function<bool()> cond, std::function<void()> endAction) {
  StartRoutine(WaitConditionPlugin(std::move(cond), std::move(endAction)));
}

engine::RoutineBody ExtendedMono::WaitConditionPlugin(std::function<bool()> cond, std::function<void()> endAction) {
  return [cond = std::move(cond), endAction = std::move(endAction), done = false]() mutable {
    if (done) return engine::Wait::Stop();
    if (!cond()) return engine::Wait::Frame();
    // Set before the callback runs, so a later step stops without calling `cond` or `endAction`
    // again.
    done = true;
    if (endAction) endAction();
    return engine::Wait::Frame();
  };
}

}  // namespace game
