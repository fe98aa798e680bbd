/*
 * Registers the trigger that fires from Update, with no condition in between.
 */
#include "game/core/triggers/UpdateMonoTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(UpdateMonoTrigger, MonoTrigger);

}  // namespace game
