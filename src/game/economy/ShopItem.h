#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "game/economy/IProduct.h"
#include "game/economy/ISelected.h"
#include "game/economy/IUpgradeHolder.h"
#include "game/economy/Product.h"
#include "game/economy/UpgradableProduct.h"
#include "game/economy/unlocks/IUnlockable.h"
#include "game/economy/unlocks/UnlockableItem.h"

namespace game {

/// Something the shop sells, in one of three modes: one product bought once or again; a
/// sequence of products bought one after another (multiply); or a ladder of upgrade levels,
/// each with the price of reaching it. It may have to be unlocked first. Saved under
/// "shop." + name + ".Upgrades" (the level), "shop." + name + ".m" (the next product) and
/// "Unlocks." + name (the unlock record, whose reward is the single product's).
class ShopItem : public engine::Asset, public IProduct, public IUnlockable, public IUpgradeHolder {
 public:
  static void DeclareFields(engine::FieldList<ShopItem>& fields);

  /// The single product's, whatever the mode.
  IReward* Reward() const override { return _product.Reward(); }
  IPrice* Price() const override { return _product.Price(); }
  bool CanBuy() const override;
  /// Checks, pays, grants and, on a ladder, moves up one level (saved at once).
  bool TryBuy() override;
  /// What the shop shows the price of: on a ladder the rung of the current level.
  IProduct* GetProduct();
  /// The ladder's rung `index` (the price of reaching that level); none outside the ladder.
  IProduct* LadderProduct(int index);

  bool IsUpgradable() const { return _isUpgradable; }
  const std::vector<Upgrade*>& Upgrades() override;
  bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
  void SetIsLoopedUpgrades(bool looped) override { _isLoopedUpgrades = looped; }
  int CurrentUpgradeIndex() const override;
  void SetCurrentUpgradeIndex(int value) override;
  /// The current level's value; a saved level beyond a ladder that was shortened since reads
  /// as the top rung.
  Upgrade* CurrentUpgrade() override;
  const Notification<Upgrade*>& Upgraded() const override { return _upgraded; }

  bool IsMultiply() const { return _isMultiply; }
  /// The sequence a multiply-mode item sells, in order.
  std::span<const game::Product> Products() const { return _products; }
  int MultiplyProductIndex() const;
  void SetMultiplyProductIndex(int value);
  /// The product the next sale sells: the one at the stored index, or the last once past them.
  IProduct* GetCurrentMultiplyProduct();
  bool IsReachMultiplyLimit() const;

  /// What selecting the item in the shop does besides buying it (wearing a skin); null for
  /// most items.
  ISelected* Selected() const { return _selected.get(); }

  bool IsUnlockable() const { return _isUnlockable; }
  std::span<const std::unique_ptr<IUnlockCondition>> UnlockConditions() const override { return _unlockConditions; }
  bool IsUnlockFromStart() const override { return _isUnlockFromStart; }
  void SetIsUnlockFromStart(bool value) override;
  bool TryUnlock() override { return Record().TryUnlock(); }
  void ForceUnlock() override { Record().ForceUnlock(); }
  /// Always true for an item that needs no unlocking.
  bool IsUnlocked() override { return IsOpen(); }
  bool IsEarnedFromStart() const override { return _isEarnedFromStart; }
  void SetIsEarnedFromStart(bool value) override;
  void ForceEarnReward() override { Record().ForceEarnReward(); }
  bool TryEarnReward() override { return Record().TryEarnReward(); }
  /// Always false for an item that needs no unlocking.
  bool IsEarnedReward() override { return _isUnlockable && Record().IsEarnedReward(); }

  std::string UpgradesKey() const;
  std::string MultiplyKey() const;

 private:
  // The rung a purchase moves to from the current level, if there is one.
  std::optional<int> NextUpgradeIndex() const;
  // Where in Products the next sale is; none when there are no products.
  std::optional<std::size_t> CurrentMultiplySlot() const;
  int LadderSize() const { return static_cast<int>(_ladder.size()); }
  // The unlock record, built on first use; the sale checks read it too, hence const.
  UnlockableItem& Record() const;
  bool IsOpen() const { return !_isUnlockable || Record().IsUnlocked(); }

  bool _isMultiply = false;
  bool _isInfinityBuy = false;
  std::vector<game::Product> _products;
  game::Product _product;
  std::unique_ptr<ISelected> _selected;
  bool _isUnlockable = false;
  std::vector<std::unique_ptr<IUnlockCondition>> _unlockConditions;
  bool _isUnlockFromStart = false;
  bool _isEarnedFromStart = false;
  bool _isUpgradable = false;
  bool _isLoopedUpgrades = false;
  std::vector<UpgradableProduct> _ladder;
  mutable std::optional<UnlockableItem> _unlockableItem;
  Notification<Upgrade*> _upgraded;
  std::optional<std::vector<Upgrade*>> _upgrades;
};

}  // namespace game
