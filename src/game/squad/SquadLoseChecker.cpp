/*
 * Listens to the squad's Leaved while enabled and raises the fail event when a departure leaves
 * the list empty. Awake finds the squad that OnEnable subscribes to.
 */
#include "game/squad/SquadLoseChecker.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/squad/Squad.h"

namespace game {

SE_CLASS(SquadLoseChecker, engine::Component);

void SquadLoseChecker::Awake() {
  _squad = gameObject().GetComponent<Squad>();
  if (!_squad) spdlog::error("{} has no Squad on its object: the level is never lost by it", Describe());
}

void SquadLoseChecker::OnEnable() {
  if (Squad* squad = _squad.Get()) _leavedToken = squad->Leaved().Add(this, &SquadLoseChecker::OnLeaved);
}

void SquadLoseChecker::OnDisable() {
  if (Squad* squad = _squad.Get()) squad->Leaved().Remove(_leavedToken);
}

void SquadLoseChecker::OnLeaved(SquadJoiner& /*joiner*/) {
  // Only a departure leads here, so a squad that starts with nobody, or whose members are dropped
  // through Forget, does not fail the level.
  if (_squad && _squad->Joiners().empty()) EventManager::Invoke(MainEnumEvent::Fail);
}

}  // namespace game
