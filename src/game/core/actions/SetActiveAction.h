#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Activates or deactivates an object.
class SetActiveAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<SetActiveAction>& fields);

  void Fire() override;

 private:
  engine::Handle<engine::GameObject> _sceneObject;
  bool _value = false;
};

}  // namespace game
