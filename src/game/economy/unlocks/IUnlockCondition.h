#pragma once

namespace game {

/// One condition an unlockable thing needs before it unlocks; authored inside
/// the asset that owns the thing.
class IUnlockCondition {
 public:
  virtual ~IUnlockCondition() = default;
  virtual bool IsMatch() const = 0;
};

}  // namespace game
