#pragma once

#include "engine/content/Fields.h"
#include "game/economy/unlocks/IUnlockCondition.h"
#include "game/meta/tracking/TrackingVariable.h"

namespace game {

/// Holds once a reading of a tracked variable has reached `Target`.
class CheckTrackingVariable : public IUnlockCondition {
 public:
  TrackingVariable Variable;
  game::TrackingType TrackingType = game::TrackingType::Max;
  float Target = 0;

  bool IsMatch() const override;

  static void DeclareFields(engine::FieldList<CheckTrackingVariable>& fields);
};

}  // namespace game
