/*
 * Registers the event asset without payload; it declares no fields.
 */
#include "game/core/assetevents/VoidEvent.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(VoidEvent, engine::Asset);

}  // namespace game
