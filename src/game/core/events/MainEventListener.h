#pragma once

#include "engine/content/CallbackList.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"

namespace game {

/// Fires its callback list whenever `_event` is raised on the no-argument
/// channel, while enabled.
class MainEventListener final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<MainEventListener>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override { _disposal.Dispose(); }

 private:
  MainEnumEvent _event = MainEnumEvent::NextLevel;
  engine::CallbackList _callback;
  EventDisposal _disposal;
};

}  // namespace game
