#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

class ActionBase;

/// Base of the triggers: components that fire one action when something happens.
class MonoTrigger : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<MonoTrigger>& fields);
  ~MonoTrigger() override = 0;

  /// Fires Action when it is set.
  void FireAction();

  engine::Handle<ActionBase> Action;
};

}  // namespace game
