#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Base of the actions: components with one operation, Fire, that triggers,
/// other actions and callback lists ("Fire") call.
class ActionBase : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<ActionBase>& fields);

  /// Every action overrides it; this one only warns.
  virtual void Fire();
};

}  // namespace game
