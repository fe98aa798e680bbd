#pragma once

#include <vector>

#include "game/core/actions/ActionBase.h"

namespace game {

/// Destroys each of its objects, in order (at the end of the frame); empty entries are passed over.
class DestroyObjectsAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<DestroyObjectsAction>& fields);

  void Fire() override;

 private:
  std::vector<engine::Handle<engine::GameObject>> _sceneObjects;
};

}  // namespace game
