/*
 * Registers the int asset and exposes its inherited Value as an authored field.
 */
#include "game/core/assetevents/IntVariable.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(IntVariable, engine::Asset);

void IntVariable::DeclareFields(engine::FieldList<IntVariable>& fields) { fields.Add("Value", &IntVariable::Value); }

}  // namespace game
