#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/events/Notification.h"
#include "game/economy/IUpgradeHolder.h"
#include "game/economy/Upgrade.h"

namespace game {

/// A typed view of an upgrade holder for the gameplay side that reads one kind of upgrade:
/// the squad reads SquadCount, the cart AddCartHealth. It forwards the holder's level changes
/// for as long as it exists. When the holder is an engine Object (a shop item) that is gone,
/// the view reads empty.
template <class T>
class UpgradeContainer {
 public:
  explicit UpgradeContainer(IUpgradeHolder& holder)
      : _holder(&holder),
        _holderObject(dynamic_cast<const engine::Object*>(&holder)),
        _holderIsObject(_holderObject.Get() != nullptr),
        _forwarder(holder.Upgraded().Add(Handler<Upgrade*>([this](Upgrade* const& upgrade) {
          if (T* typed = dynamic_cast<T*>(upgrade)) Upgraded.Invoke(typed);
        }))) {
    const std::vector<Upgrade*>& all = holder.Upgrades();
    for (std::size_t i = 0; i < all.size(); ++i) {
      T* typed = dynamic_cast<T*>(all[i]);
      if (!typed) {
        _forwarder.Invoke();
        const std::string name = _holderIsObject ? _holderObject->Describe() : std::string("upgrade holder");
        throw std::runtime_error(name + ": upgrade " + std::to_string(i) + " is not of the kind read here");
      }
      _upgrades.push_back(typed);
    }
  }
  ~UpgradeContainer() { _forwarder.Invoke(); }
  UpgradeContainer(const UpgradeContainer&) = delete;
  UpgradeContainer& operator=(const UpgradeContainer&) = delete;

  /// Raised with the new level's value, typed.
  const Notification<T*> Upgraded;

  /// Null once a holder that is an engine Object is gone.
  IUpgradeHolder* Holder() const { return !_holderIsObject || _holderObject.Get() ? _holder : nullptr; }

  const std::vector<T*>& Upgrades() const { return _upgrades; }
  /// The value in force; null when it is not a T or the holder is gone.
  T* CurrentUpgrade() const {
    IUpgradeHolder* holder = Holder();
    return holder ? dynamic_cast<T*>(holder->CurrentUpgrade()) : nullptr;
  }
  int CurrentUpgradeIndex() const {
    IUpgradeHolder* holder = Holder();
    return holder ? holder->CurrentUpgradeIndex() : 0;
  }
  void SetCurrentUpgradeIndex(int value) {
    if (IUpgradeHolder* holder = Holder()) holder->SetCurrentUpgradeIndex(value);
  }
  /// The container's own flag; the holder's looping is not changed by it.
  bool IsLoopedUpgrades = false;

 private:
  // Read only through Holder(): when the holder is an engine object (a shop
  // item), the handle beside it says whether it still lives.
  IUpgradeHolder* _holder;
  engine::Handle<const engine::Object> _holderObject;
  bool _holderIsObject;
  std::vector<T*> _upgrades;
  DisposeContainer _forwarder;
};

}  // namespace game
