/*
 * Registers the Void listener; its subscription logic is inherited from CustomEventListener.
 */
#include "game/core/events/CustomVoidListener.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CustomVoidListener, engine::Component);

}  // namespace game
