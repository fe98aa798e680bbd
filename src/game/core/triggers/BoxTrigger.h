#pragma once

#include <glm/vec3.hpp>

#include "game/core/triggers/PhysicalTrigger.h"

namespace game {

/// A box of `_size` around its position that fires nothing: what overlaps it
/// is never acted on, so it is not even asked for. Enable and Disable do nothing.
class BoxTrigger final : public PhysicalTrigger {
 public:
  static void DeclareFields(engine::FieldList<BoxTrigger>& fields);

  void Enable() override {}
  void Disable() override {}

 private:
  glm::vec3 _size{1.0f};
};

}  // namespace game
