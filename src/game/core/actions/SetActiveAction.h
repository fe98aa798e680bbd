#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Activates or deactivates an object.
class SetActiveAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<SetActiveAction>& fields);

  void Fire() override;

 private:
  engine::GameObject* _sceneObject = nullptr;
  bool _value = false;
};

}  // namespace game
