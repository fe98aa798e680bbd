/*
 * Registers the payload-free listener component; its behaviour comes from GameEventListenerBase.
 */
#include "game/core/assetevents/VoidListener.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(VoidListener, engine::Component);

}  // namespace game
