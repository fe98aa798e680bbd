/*
 * Exposes the count to authored data; the value is plain data with no logic around it.
 */
#include "game/economy/SquadCount.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(SquadCount, Upgrade);

void SquadCount::DeclareFields(engine::FieldList<SquadCount>& fields) { fields.Add("Count", &SquadCount::Count); }

}  // namespace game
