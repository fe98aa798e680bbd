#pragma once

#include <string>
#include <vector>

#include "engine/content/CallbackList.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace game {

/// Fires each record's callback list when its event is raised on the
/// no-argument channel, while enabled.
class CompositeCustomVoidListener final : public engine::Component {
 public:
  struct EventRecord {
    std::string eventName;
    engine::CallbackList callback;
    static void DeclareFields(engine::FieldList<EventRecord>& fields);
  };

  static void DeclareFields(engine::FieldList<CompositeCustomVoidListener>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override { _dispose.Dispose(); }

 private:
  std::vector<EventRecord> _events;
  EventDisposal _dispose;
};

}  // namespace game
