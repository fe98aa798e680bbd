#pragma once

#include <glm/vec3.hpp>

#include "game/core/actions/ActionBase.h"

namespace game {

/// Puts `_target` (its own object unless set) at a local position drawn
/// uniformly per axis between two corners, both included.
class RandomPositionAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<RandomPositionAction>& fields);

  void Fire() override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::GameObject> _target;
  glm::vec3 _positionMin{0.0f};
  glm::vec3 _positionMax{1.0f};
};

}  // namespace game
