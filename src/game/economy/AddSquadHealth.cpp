/*
 * Registers the squad health upgrade, whose field has the same content name as AddCartHealth's.
 */
#include "game/economy/AddSquadHealth.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(AddSquadHealth, Upgrade);

void AddSquadHealth::DeclareFields(engine::FieldList<AddSquadHealth>& fields) { fields.Add("AddedHealth", &AddSquadHealth::AddedHealth); }

}  // namespace game
