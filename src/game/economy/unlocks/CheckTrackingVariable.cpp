/*
 * Tests a tracked variable's reading, of the authored TrackingType, against a target.
 */
#include "game/economy/unlocks/CheckTrackingVariable.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CheckTrackingVariable, IUnlockCondition);

// Reaching the target is enough: with a Target of 5, a reading of 5 holds and 4 does not.
bool CheckTrackingVariable::IsMatch() const { return Variable.GetData().GetValue(TrackingType) >= Target; }

void CheckTrackingVariable::DeclareFields(engine::FieldList<CheckTrackingVariable>& fields) {
  fields.Add("Variable", &CheckTrackingVariable::Variable)
      .Add("TrackingType", &CheckTrackingVariable::TrackingType)
      .Add("Target", &CheckTrackingVariable::Target);
}

}  // namespace game
