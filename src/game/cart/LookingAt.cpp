/*
 * Registers the abstract turning component, which holds no behaviour itself.
 */
#include "game/cart/LookingAt.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(LookingAt, engine::Component);

}  // namespace game
