/*
 * Raises the game's Win and Fail events on request. Both methods are declared by name next to the
 * class, so content can call them, and each call raises its event again.
 */
#include "game/levels/StandInLevelOutcome.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(StandInLevelOutcome, engine::Component);

void StandInLevelOutcome::DeclareFields(engine::FieldList<StandInLevelOutcome>& fields) {
  fields.Method("Win", &StandInLevelOutcome::Win).Method("Fail", &StandInLevelOutcome::Fail);
}

void StandInLevelOutcome::Win() { EventManager::Invoke(MainEnumEvent::Win); }
void StandInLevelOutcome::Fail() { EventManager::Invoke(MainEnumEvent::Fail); }

}  // namespace game
