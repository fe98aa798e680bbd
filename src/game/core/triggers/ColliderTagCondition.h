#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/core/triggers/PhysicalCondition.h"

namespace game {

/// Holds when the other collider's object carries `_targetTag`.
class ColliderTagCondition final : public PhysicalCondition {
 public:
  static void DeclareFields(engine::FieldList<ColliderTagCondition>& fields);

  bool IsMet(engine::Collider& other) override;

 private:
  std::string _targetTag;
};

}  // namespace game
