#pragma once

#include <optional>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/meta/daily/DailyReward.h"

namespace engine {
class GameObject;
}

namespace game {

/// A mark on the daily reward's button, shown while a reward can be collected; it looks again
/// twice a real second, so it comes up when the day's period ends and goes once collected.
class DailyRewardBadge final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<DailyRewardBadge>& fields);

  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Handle<engine::GameObject> _badge;
  std::optional<DailyReward> _daily;
  engine::RoutineHandle _ticker;
};

}  // namespace game
