/*
 * Raises the Pause event and keeps no pause state of its own.
 */
#include "game/squad/input/PauseResumeCommand.h"

#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace game {

void PauseResumeCommand::Execute() { EventManager::Invoke(MainEnumEvent::Pause); }

}  // namespace game
