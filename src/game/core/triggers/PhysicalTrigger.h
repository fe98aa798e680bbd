#pragma once

#include <memory>
#include <vector>

#include "game/core/triggers/MonoTrigger.h"
#include "game/core/triggers/PhysicalCondition.h"

namespace game {

/// A trigger fired by physical contacts that pass all of its conditions.
class PhysicalTrigger : public MonoTrigger {
 public:
  static void DeclareFields(engine::FieldList<PhysicalTrigger>& fields);
  ~PhysicalTrigger() override = 0;

  virtual void Enable() = 0;
  virtual void Disable() = 0;

 protected:
  /// Fires unless a condition fails for `other`; conditions after the first
  /// failing one are not asked.
  void Process(engine::Collider& other);

 private:
  std::vector<std::unique_ptr<PhysicalCondition>> _conditions;
};

}  // namespace game
