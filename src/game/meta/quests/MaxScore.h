#pragma once

#include "engine/content/Fields.h"
#include "game/meta/quests/ICompleteType.h"

namespace game {

/// Progress by the variable's highest value ("reach level 10"); attached to the start score,
/// by how far the highest value rose since the quest was issued.
class MaxScore final : public ICompleteType {
 public:
  static void DeclareFields(engine::FieldList<MaxScore>& fields);

  float TargetScore() const override { return _targetScore; }
  /// 0 in both modes: attached, Value already counts from the start, so the views' current
  /// over end (Value over StartValue + target) stays in one measure.
  float StartValue(const VariableData& start, const VariableData& current) const override;
  float Value(const VariableData& start, const VariableData& current) const override;
  float Progress(const VariableData& start, const VariableData& current) const override;

 private:
  float _targetScore = 1;
  bool _isAttachedToStartScore = false;
};

}  // namespace game
