#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class Squad;
class SquadJoiner;

/// Loses the level (MainEnumEvent.Fail on the bus) when the last member of the squad on its
/// object leaves.
class SquadLoseChecker final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SquadLoseChecker>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLeaved(SquadJoiner& joiner);

  engine::Handle<Squad> _squad;
  engine::ListenerToken _leavedToken;
};

}  // namespace game
