#pragma once

namespace game {

/// Marks the condition types.
class ICondition {
 public:
  virtual ~ICondition() = default;
};

}  // namespace game
