/*
 * Registers the box trigger and lets content set its size.
 */
#include "game/core/triggers/BoxTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(BoxTrigger, PhysicalTrigger);

void BoxTrigger::DeclareFields(engine::FieldList<BoxTrigger>& fields) { fields.Add("_size", &BoxTrigger::_size); }

}  // namespace game
