/*
 * Registers a lifetime with no content fields, whose progress stays 0.
 */
#include "game/meta/quests/Infinity.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(Infinity, ILifeTime);

void Infinity::DeclareFields(engine::FieldList<Infinity>& /*fields*/) {}

}  // namespace game
