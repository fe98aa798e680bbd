/*
 * Registers the trigger that fires from Start, needing no contact or input.
 */
#include "game/core/triggers/StartMonoTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(StartMonoTrigger, MonoTrigger);

}  // namespace game
