/*
 * Zeroes the squad's velocity for a time after a merge. Merged sets a flag and starts a timer that
 * clears it, and SquadMovement applies the flag through OverrideDirection.
 */
#include "game/squad/SquadMovementOnMergeStopTime.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/squad/Squad.h"

namespace game {

SE_CLASS(SquadMovementOnMergeStopTime, engine::Component);

void SquadMovementOnMergeStopTime::DeclareFields(engine::FieldList<SquadMovementOnMergeStopTime>& fields) {
  fields.Add("Delay", &SquadMovementOnMergeStopTime::Delay);
}

void SquadMovementOnMergeStopTime::Awake() {
  _squad = gameObject().GetComponent<Squad>();
  if (!_squad) spdlog::error("{} has no Squad on its object: merges never hold it", Describe());
}

void SquadMovementOnMergeStopTime::OnEnable() {
  if (Squad* squad = _squad.Get()) _mergedToken = squad->Merged.Add(this, &SquadMovementOnMergeStopTime::OnMerged);
}

void SquadMovementOnMergeStopTime::OnDisable() {
  if (Squad* squad = _squad.Get()) squad->Merged.Remove(_mergedToken);
  StopRoutine(_timer);
  _timer = {};
  _isMerged = false;
}

void SquadMovementOnMergeStopTime::OnMerged() {
  // The earlier timer would cut the new hold short: with a Delay of 2 and merges at 0 and 1.5
  // seconds, it would end at 2 instead of 3.5.
  StopRoutine(_timer);
  _isMerged = true;
  _timer = StartRoutine(engine::Sequence().Wait(engine::Wait::Seconds(Delay)).Then([this] {
    _isMerged = false;
    _timer = {};
  }));
}

void SquadMovementOnMergeStopTime::OverrideDirection(glm::vec3 /*startPos*/, glm::vec3& dir) {
  // A modifier later in component order can still write a velocity over this zero.
  if (_isMerged) dir = glm::vec3(0.0f);
}

}  // namespace game
