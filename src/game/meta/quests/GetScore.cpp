/*
 * Scores a quest by how far the variable's AddValue or ReducedValue moved since the start record,
 * and divides that by the target for progress.
 */
#include "game/meta/quests/GetScore.h"

#include "engine/content/ClassRegistry.h"
#include "game/meta/tracking/VariableData.h"

namespace game {

SE_CLASS(GetScore, ICompleteType);

void GetScore::DeclareFields(engine::FieldList<GetScore>& fields) {
  fields.Add("IsPositiveOrNegative", &GetScore::IsPositiveOrNegative).Add("_targetScore", &GetScore::_targetScore);
}

float GetScore::StartValue(const VariableData& /*start*/, const VariableData& /*current*/) const { return 0; }

float GetScore::Value(const VariableData& start, const VariableData& current) const {
  return IsPositiveOrNegative ? current.AddValue() - start.AddValue() : current.ReducedValue() - start.ReducedValue();
}

float GetScore::Progress(const VariableData& start, const VariableData& current) const {
  // When AddValue went from 30 to 35 and the target is 20, progress is 5 / 20 = 0.25.
  return Value(start, current) / _targetScore;
}

}  // namespace game
