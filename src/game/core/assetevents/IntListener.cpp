/*
 * Registers the int listener component; its behaviour comes from GameEventListenerBase.
 */
#include "game/core/assetevents/IntListener.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(IntListener, engine::Component);

}  // namespace game
