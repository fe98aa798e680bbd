/*
 * Registers the int event asset and the authored value its argument-free Invoke sends.
 */
#include "game/core/assetevents/IntEvent.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(IntEvent, engine::Asset);

void IntEvent::DeclareFields(engine::FieldList<IntEvent>& fields) { fields.Add("_value", &IntEvent::_value); }

}  // namespace game
