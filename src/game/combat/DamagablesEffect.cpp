/*
 * Registers the base of hit reactions and gives its pure virtual destructor the body that derived
 * destructors call.
 */
#include "game/combat/DamagablesEffect.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(DamagablesEffect, engine::Component);

DamagablesEffect::~DamagablesEffect() {}

}  // namespace game
