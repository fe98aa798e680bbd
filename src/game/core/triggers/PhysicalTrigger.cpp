/*
 * Runs a contact through the conditions in list order and fires when none refuses.
 */
#include "game/core/triggers/PhysicalTrigger.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(PhysicalTrigger, MonoTrigger);

PhysicalTrigger::~PhysicalTrigger() = default;

void PhysicalTrigger::DeclareFields(engine::FieldList<PhysicalTrigger>& fields) {
  fields.Add("_conditions", &PhysicalTrigger::_conditions)
      .Method("Enable", &PhysicalTrigger::Enable)
      .Method("Disable", &PhysicalTrigger::Disable);
}

void PhysicalTrigger::Process(engine::Collider& other) {
  // With an empty list the loop does not run and every contact fires.
  for (std::size_t i = 0; i < _conditions.size(); ++i) {
    if (!_conditions[i]) ThrowNotSetAt(*this, "_conditions", i);
    // Order matters for a condition that keeps state: a NotFirstTimeCondition placed after a
    // failing one is not asked and notes nothing.
    if (!_conditions[i]->IsMet(other)) return;
  }
  FireAction();
}

}  // namespace game
