#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

class MonoTrigger;

/// Fires a set of triggers' actions together.
class TriggerGroup final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<TriggerGroup>& fields);

  /// FireAction on every trigger, in order.
  void FireAll();

 private:
  std::vector<engine::Handle<MonoTrigger>> _triggers;
};

}  // namespace game
