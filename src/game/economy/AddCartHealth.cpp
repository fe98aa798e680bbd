/*
 * Registers the cart health upgrade and its amount, 0 unless content sets it.
 */
#include "game/economy/AddCartHealth.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(AddCartHealth, Upgrade);

void AddCartHealth::DeclareFields(engine::FieldList<AddCartHealth>& fields) { fields.Add("AddedHealth", &AddCartHealth::AddedHealth); }

}  // namespace game
