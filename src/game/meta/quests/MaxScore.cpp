/*
 * Scores a quest by the variable's highest value, less the start record's highest when attached,
 * and divides that by the target for progress.
 */
#include "game/meta/quests/MaxScore.h"

#include "engine/content/ClassRegistry.h"
#include "game/meta/tracking/VariableData.h"

namespace game {

SE_CLASS(MaxScore, ICompleteType);

void MaxScore::DeclareFields(engine::FieldList<MaxScore>& fields) {
  fields.Add("_targetScore", &MaxScore::_targetScore).Add("_isAttachedToStartScore", &MaxScore::_isAttachedToStartScore);
}

float MaxScore::StartValue(const VariableData& /*start*/, const VariableData& /*current*/) const { return 0; }

float MaxScore::Value(const VariableData& start, const VariableData& current) const {
  // With a start maximum of 4 and 7 now, this is 3 when attached and 7 otherwise.
  return current.MaxValue() - (_isAttachedToStartScore ? start.MaxValue() : 0.0f);
}

float MaxScore::Progress(const VariableData& start, const VariableData& current) const {
  return Value(start, current) / _targetScore;
}

}  // namespace game
