/*
 * Registers the bool event asset and the authored value its argument-free Invoke sends.
 */
#include "game/core/assetevents/BoolEvent.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(BoolEvent, engine::Asset);

void BoolEvent::DeclareFields(engine::FieldList<BoolEvent>& fields) { fields.Add("_value", &BoolEvent::_value); }

}  // namespace game
