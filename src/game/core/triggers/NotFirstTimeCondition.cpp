/*
 * Wraps another condition, returns its answer unchanged and clears a flag at the first match.
 */
#include "game/core/triggers/NotFirstTimeCondition.h"

#include <stdexcept>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(NotFirstTimeCondition, PhysicalCondition);

void NotFirstTimeCondition::DeclareFields(engine::FieldList<NotFirstTimeCondition>& fields) {
  fields.Add("_condition", &NotFirstTimeCondition::_condition)
      .Add("_isFirstTime", &NotFirstTimeCondition::_isFirstTime);
}

bool NotFirstTimeCondition::IsMet(engine::Collider& other) {
  // Checked at each test, not at load, so an unset condition shows only once a contact is tested.
  if (!_condition) throw std::logic_error("NotFirstTimeCondition: _condition is not set");
  bool met = _condition->IsMet(other);
  if (met && _isFirstTime) _isFirstTime = false;
  return met;
}

}  // namespace game
