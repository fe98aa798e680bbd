/*
 * Turns a collider's contact into a single squad merge: enter and stay events both run TryMerge,
 * which looks up the squad through the collider's SquadJoiner.
 */
#include "game/squad/MergeTrigger.h"

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/squad/SquadJoiner.h"
#include "game/squad/SquadMerger.h"

namespace game {

SE_CLASS(MergeTrigger, engine::Component);

void MergeTrigger::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("StartMerge", &Callbacks::StartMerge);
}

void MergeTrigger::DeclareFields(engine::FieldList<MergeTrigger>& fields) {
  fields.Add("_events", &MergeTrigger::_events);
}

void MergeTrigger::TryMerge(engine::Collider& other) {
  if (_isMerged) return;
  const SquadJoiner* joiner = other.gameObject().GetComponent<SquadJoiner>();
  Squad* squad = joiner ? joiner->AttachedSquad() : nullptr;
  // Returning here leaves the gate unspent, so a follower touching it first does not use it up.
  if (!squad || joiner->IndexInSquad() != 0) return;
  // Spent before anything it calls can touch the gate again.
  _isMerged = true;
  SquadMerger::Merge(*squad);
  // Listeners run once Merge has returned.
  _events.StartMerge.Invoke();
}

}  // namespace game
