#pragma once

#include "engine/content/Fields.h"
#include "game/meta/quests/ICompleteType.h"

namespace game {

/// Progress by what the variable gained since the quest was issued (or lost, when
/// IsPositiveOrNegative is off): "kill 20 enemies", "collect 100 coins".
class GetScore final : public ICompleteType {
 public:
  static void DeclareFields(engine::FieldList<GetScore>& fields);

  float TargetScore() const override { return _targetScore; }
  float StartValue(const VariableData& start, const VariableData& current) const override;
  float Value(const VariableData& start, const VariableData& current) const override;
  float Progress(const VariableData& start, const VariableData& current) const override;

  bool IsPositiveOrNegative = true;

 private:
  float _targetScore = 1;
};

}  // namespace game
