/*
 * Registers AI as a component type; it adds no behaviour of its own.
 */
#include "game/combat/ai/AI.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(AI, engine::Component);

}  // namespace game
