#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "game/core/triggers/PhysicalCondition.h"

namespace game {

/// Holds exactly when `_condition` holds; notes in `_isFirstTime` that it
/// has held once (the first match is not refused).
class NotFirstTimeCondition final : public PhysicalCondition {
 public:
  static void DeclareFields(engine::FieldList<NotFirstTimeCondition>& fields);

  bool IsMet(engine::Collider& other) override;

 private:
  std::unique_ptr<PhysicalCondition> _condition;
  bool _isFirstTime = true;
};

}  // namespace game
