#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventEnums.h"

namespace game {

/// Raises `_event` on the no-argument channel.
class MainEventSender final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<MainEventSender>& fields);

  void Send();

 private:
  MainEnumEvent _event = MainEnumEvent::NextLevel;
};

}  // namespace game
