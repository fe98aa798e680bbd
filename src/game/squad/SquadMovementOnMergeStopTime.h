#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/squad/IMovementModify.h"

namespace game {

class Squad;

/// Holds the squad still for Delay seconds after each merge of the squad on its object, a
/// merge during the hold starting the full delay again, so the members can gather.
class SquadMovementOnMergeStopTime final : public engine::Component, public IMovementModify {
 public:
  static void DeclareFields(engine::FieldList<SquadMovementOnMergeStopTime>& fields);

  bool IsMerged() const { return _isMerged; }
  void SetIsMerged(bool merged) { _isMerged = merged; }

  void OverrideDirection(glm::vec3 startPos, glm::vec3& dir) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  // Also ends a running hold: its timer would not outlive a deactivation, and a hold
  // without one would never end.
  void OnDisable() override;

 private:
  void OnMerged();

  float Delay = 0;

  engine::Handle<Squad> _squad;
  engine::ListenerToken _mergedToken;
  engine::RoutineHandle _timer;
  bool _isMerged = false;
};

}  // namespace game
