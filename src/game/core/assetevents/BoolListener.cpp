/*
 * Registers the bool listener component; its behaviour comes from GameEventListenerBase.
 */
#include "game/core/assetevents/BoolListener.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(BoolListener, engine::Component);

}  // namespace game
