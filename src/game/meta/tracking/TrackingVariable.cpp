/*
 * Reads a variable's record by key, creating it on the first request.
 */
#include "game/meta/tracking/TrackingVariable.h"

#include "game/meta/tracking/VariableTracker.h"

namespace game {

VariableData TrackingVariable::GetData() const {
  if (std::optional<VariableData> data = VariableTracker::TryGetData(Key)) return *data;
  VariableTracker::BindKey(Key);
  return VariableTracker::TryGetData(Key).value_or(VariableData{});
}

void TrackingVariable::DeclareFields(engine::FieldList<TrackingVariable>& fields) { fields.Add("Key", &TrackingVariable::Key); }

}  // namespace game
