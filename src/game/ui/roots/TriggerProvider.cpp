/*
 * Registers the trigger base class as a kind of component.
 */
#include "game/ui/roots/TriggerProvider.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(TriggerProvider, engine::Component);

}  // namespace game
