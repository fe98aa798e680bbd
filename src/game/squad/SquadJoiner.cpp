/*
 * Moves a character into and out of a squad, keeping its team and immortality in step with its
 * membership. A trigger contact on a member leads through Recruit to Attach on the touched
 * character, which can then recruit through its own contacts, so joining spreads through a crowd.
 */
#include "game/squad/SquadJoiner.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/Damageable.h"
#include "game/meta/tracking/TrackableKeys.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/squad/Squad.h"

namespace game {

SE_CLASS(SquadJoiner, engine::Component);
SE_TRACKABLE(SquadJoiner::RecruitsAnalyticsKey);

void SquadJoiner::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("OnJoinedToSquad", &Callbacks::OnJoinedToSquad);
}

void SquadJoiner::DeclareFields(engine::FieldList<SquadJoiner>& fields) {
  fields.Add("LevelIndex", &SquadJoiner::_levelIndex).Add("Events", &SquadJoiner::Events);
}

void SquadJoiner::Awake() {
  _damageable = gameObject().GetComponent<Damageable>();
  if (!_damageable) spdlog::error("{} has no Damageable: joining or leaving a squad leaves its side alone", Describe());
}

void SquadJoiner::OnDestroy() {
  // After a Detach, as in a merge, the handle is already null and there is nothing left to forget.
  if (Squad* squad = _attachedSquad.Get()) squad->Forget(*this);
}

int SquadJoiner::IndexInSquad() const {
  const Squad* squad = _attachedSquad.Get();
  return squad ? squad->IndexOf(*this) : -1;
}

void SquadJoiner::Attach(Squad& squad) {
  if (_attachedSquad) return;
  if (Damageable* damageable = _damageable.Get()) {
    damageable->SetCurrentTeam(squad.Team());
    damageable->SetImmortal(false);
  }
  // Set before Add, as the squad's Joined listeners may ask this member for its squad or index and
  // would get null or -1.
  _attachedSquad = &squad;
  // The squad's listeners run first and already see this member listed; its own run after.
  squad.Add(*this);
  Events.OnJoinedToSquad.Invoke();
  _joinedToSquad.Invoke(squad);
}

void SquadJoiner::Detach() {
  if (Squad* squad = _attachedSquad.Get()) {
    // Leaved listeners run inside this call: AttachedSquad() still returns the squad for them, but
    // IndexInSquad() is already -1.
    squad->Remove(*this);
    _attachedSquad = nullptr;
  }
  if (Damageable* damageable = _damageable.Get()) {
    damageable->SetCurrentTeam(DamageableTeam::Neitral);
    damageable->SetImmortal(true);
  }
}

void SquadJoiner::DestroyByMerge() { world()->Destroy(gameObject()); }

void SquadJoiner::Recruit(engine::Collider& other) {
  Squad* squad = _attachedSquad.Get();
  if (!squad || !Enabled()) return;
  SquadJoiner* recruit = other.gameObject().GetComponent<SquadJoiner>();
  // OnTriggerStay repeats this call while the contact lasts; the AttachedSquad test keeps a
  // character that has joined from being counted again.
  if (!recruit || !recruit->Enabled() || recruit->AttachedSquad()) return;
  recruit->Attach(*squad);
  static const std::string key(RecruitsAnalyticsKey);
  VariableTracker::AddValue(key, 1);
}

}  // namespace game
