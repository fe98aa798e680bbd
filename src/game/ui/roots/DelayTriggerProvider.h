#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/time/Timers.h"
#include "game/ui/roots/TriggerProvider.h"

namespace game {

/// Completes a fixed time (scaled) after the start, standing in for an animation's length.
class DelayTriggerProvider final : public TriggerProvider {
 public:
  static void DeclareFields(engine::FieldList<DelayTriggerProvider>& fields);

  /// Runs `started` at once and `completed` after the delay; the first delay to end cancels
  /// the others still pending, so overlapping starts complete once.
  void Init(std::function<void()> started, std::function<void()> completed) override;

 protected:
  void OnDestroy() override;

 private:
  void CancelPending();

  float _delay = 0.2f;
  std::vector<engine::TimerHandle> _timers;
};

}  // namespace game
