/*
 * Registers the int listener; subscribing and forwarding the value are inherited from
 * CustomEventListener.
 */
#include "game/core/events/CustomIntListener.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CustomIntListener, engine::Component);

}  // namespace game
