#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Destroys an object (at the end of the frame); none set, nothing.
class DestroyObjectAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<DestroyObjectAction>& fields);

  void Fire() override;

 private:
  engine::Handle<engine::GameObject> _sceneObject;
};

}  // namespace game
