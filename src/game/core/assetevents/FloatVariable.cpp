/*
 * Registers the float asset and exposes its inherited Value as an authored field.
 */
#include "game/core/assetevents/FloatVariable.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(FloatVariable, engine::Asset);

void FloatVariable::DeclareFields(engine::FieldList<FloatVariable>& fields) {
  fields.Add("Value", &FloatVariable::Value);
}

}  // namespace game
