#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/economy/unlocks/conditions/IUnlockCondition.h"

namespace game::conditions {

/// A counter kept in the save under `_prefsKey`, met one step before it
/// reaches RequiredCount.
class SavedCounterCondition : public engine::Component, public IUnlockCondition {
 public:
  bool IsMet() const override { return Counter() > RequiredCount() - 2; }
  void Process() override;
  void Clear() override { SetCounter(0); }

  /// Saved as text; a text that is no whole number reads as 0.
  std::int32_t Counter() const;
  void SetCounter(std::int32_t value);
  std::int32_t RequiredCount() const { return _requiredCount; }
  void SetRequiredCount(std::int32_t value) { _requiredCount = value; }

  static void DeclareFields(engine::FieldList<SavedCounterCondition>& fields);

 private:
  std::string _prefsKey;
  std::int32_t _requiredCount = 5;
};

}  // namespace game::conditions
