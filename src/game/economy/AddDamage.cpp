/*
 * Registers the damage upgrade and its amount, 0 unless content sets it.
 */
#include "game/economy/AddDamage.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(AddDamage, Upgrade);

void AddDamage::DeclareFields(engine::FieldList<AddDamage>& fields) { fields.Add("AddedDamage", &AddDamage::AddedDamage); }

}  // namespace game
