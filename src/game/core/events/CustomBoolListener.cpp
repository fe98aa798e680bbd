/*
 * Registers the bool listener with engine::Component, not the CustomEventListener template, as its
 * base.
 */
#include "game/core/events/CustomBoolListener.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CustomBoolListener, engine::Component);

}  // namespace game
