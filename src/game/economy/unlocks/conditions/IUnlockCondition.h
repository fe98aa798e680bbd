#pragma once

namespace game::conditions {

/// A condition that counts toward being met (a counter of tries, of visits),
/// apart from the conditions of unlockable items.
class IUnlockCondition {
 public:
  virtual ~IUnlockCondition() = default;
  virtual bool IsMet() const = 0;
  /// One more step toward the condition.
  virtual void Process() = 0;
  /// Back to the start.
  virtual void Clear() = 0;
};

}  // namespace game::conditions
