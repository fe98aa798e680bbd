#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "game/ui/roots/TriggerProvider.h"

namespace game {

/// Completes when the playing clip raises its end event "OnCompleted"; sits on the animator's
/// object, where clip events arrive.
class AnimationTriggerProvider final : public TriggerProvider,
                                       public engine::AnimationEventReceiver {
 public:
  static constexpr const char* kCompletedEvent = "OnCompleted";

  /// Keeps both callbacks and runs (and drops) `started` at once.
  void Init(std::function<void()> started, std::function<void()> completed) override;
  /// Runs and drops the completion; the clip's end event calls it.
  void OnCompleted();

  void OnAnimationEvent(const std::string& name) override;

 private:
  std::function<void()> _started;
  std::function<void()> _completed;
};

}  // namespace game
