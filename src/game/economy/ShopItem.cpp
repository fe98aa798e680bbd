/*
 * Decides whether an item can be sold and carries out the sale, as a ladder if it is upgradable,
 * else as a sequence if it is multiply, else as a single product. CanBuy and TryBuy both require
 * the item to be open first. The level and the next product are not kept in fields: they are read
 * from SaveSystem when needed and written back after a paid sale. Unlocking goes through one
 * record that is built on first use.
 */
#include "game/economy/ShopItem.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"
#include "game/economy/AssetName.h"
#include "game/economy/UpgradeIndex.h"
#include "game/persistence/SaveSystem.h"

namespace game {

SE_CLASS(ShopItem, engine::Asset);

void ShopItem::DeclareFields(engine::FieldList<ShopItem>& fields) {
  fields.Add("IsMultiply", &ShopItem::_isMultiply)
      .Add("IsInfinityBuy", &ShopItem::_isInfinityBuy)
      .Add("Products", &ShopItem::_products)
      .Add("Product", &ShopItem::_product)
      .Add("Selected", &ShopItem::_selected)
      .Add("IsUnlockable", &ShopItem::_isUnlockable)
      .Add("UnlockConditions", &ShopItem::_unlockConditions)
      .Add("_isUnlockFromStart", &ShopItem::_isUnlockFromStart)
      .Add("_isEarnedFromStart", &ShopItem::_isEarnedFromStart)
      .Add("IsUpgradable", &ShopItem::_isUpgradable)
      .Add("IsLoopedUpgrades", &ShopItem::_isLoopedUpgrades)
      .Add("Upgrades", &ShopItem::_ladder);
}

std::string ShopItem::UpgradesKey() const { return "shop." + AssetName(*this) + ".Upgrades"; }

std::string ShopItem::MultiplyKey() const { return "shop." + AssetName(*this) + ".m"; }

UnlockableItem& ShopItem::Record() const {
  // The record is built once from the current field values, and its callback captures this item,
  // so it looks up the single product's reward at the time it is called.
  if (!_unlockableItem) {
    _unlockableItem.emplace("Unlocks." + AssetName(*this), _unlockConditions, _isUnlockFromStart, _isEarnedFromStart,
                            [this] {
                              if (IReward* reward = Reward()) reward->TakeReward();
                            });
  }
  return *_unlockableItem;
}

void ShopItem::SetIsUnlockFromStart(bool value) {
  // The field is set before Record() runs, so a record built by this very call already starts with
  // the new value; an existing one is told by the setter.
  _isUnlockFromStart = value;
  Record().SetIsUnlockFromStart(value);
}

void ShopItem::SetIsEarnedFromStart(bool value) {
  _isEarnedFromStart = value;
  Record().SetIsEarnedFromStart(value);
}

bool ShopItem::CanBuy() const {
  if (!IsOpen()) return false;
  if (_isUpgradable) {
    const std::optional<int> next = NextUpgradeIndex();
    return next && _ladder[*next].CanBuy();
  }
  if (_isMultiply) {
    const std::optional<std::size_t> slot = CurrentMultiplySlot();
    return !IsReachMultiplyLimit() && slot && _products[*slot].CanBuy();
  }
  return _product.CanBuy();
}

bool ShopItem::TryBuy() {
  if (!IsOpen()) return false;
  if (_isUpgradable) {
    const std::optional<int> next = NextUpgradeIndex();
    // The rung being reached is paid for, not the current one: at level 1 this charges rung 2. The
    // level moves only after payment succeeds.
    if (!next || !_ladder[*next].TryBuy()) return false;
    SetCurrentUpgradeIndex(CurrentUpgradeIndex() + 1);
    return true;
  }
  if (_isMultiply) {
    IProduct* product = GetCurrentMultiplyProduct();
    // The limit is checked separately because a finished sequence still yields its last product,
    // which would otherwise be sold again.
    if (IsReachMultiplyLimit() || !product || !product->TryBuy()) return false;
    SetMultiplyProductIndex(MultiplyProductIndex() + 1);
    return true;
  }
  return _product.TryBuy();
}

IProduct* ShopItem::GetProduct() {
  if (_ladder.empty()) return nullptr;
  return &_ladder[std::clamp(CurrentUpgradeIndex(), 0, LadderSize() - 1)];
}

IProduct* ShopItem::LadderProduct(int index) {
  if (index < 0 || index >= LadderSize()) return nullptr;
  return &_ladder[static_cast<std::size_t>(index)];
}

std::optional<int> ShopItem::NextUpgradeIndex() const {
  const int current = CurrentUpgradeIndex();
  // The top rung is the end of a ladder, looped or not.
  if (current + 1 >= LadderSize() && (!_isLoopedUpgrades || current + 1 == LadderSize())) return std::nullopt;
  if (!_isLoopedUpgrades) return current + 1;
  // With 4 looped rungs, level 2 asks for 3, which wraps modulo 3 to rung 0. TryBuy passes the
  // same 3 to SetCurrentUpgradeIndex, so the level stored matches the rung paid for.
  return StoreUpgradeIndex(current + 1, LadderSize(), true);
}

const std::vector<Upgrade*>& ShopItem::Upgrades() {
  // Built once and then reused; the pointers are borrowed from the rungs, which keep ownership.
  if (!_upgrades) {
    _upgrades.emplace();
    for (const UpgradableProduct& rung : _ladder) _upgrades->push_back(rung.Reward());
  }
  return *_upgrades;
}

int ShopItem::CurrentUpgradeIndex() const { return SaveSystem::Load(UpgradesKey(), 0); }

void ShopItem::SetCurrentUpgradeIndex(int value) {
  const int index = StoreUpgradeIndex(value, LadderSize(), _isLoopedUpgrades);
  // Saved before the event, because CurrentUpgrade reads the level back from the save. Listeners
  // are told even when the stored index is the same as before.
  SaveSystem::Save(UpgradesKey(), index);
  if (Upgrade* upgrade = CurrentUpgrade()) _upgraded.Invoke(upgrade);
}

Upgrade* ShopItem::CurrentUpgrade() {
  if (_ladder.empty()) return nullptr;
  return _ladder[std::clamp(CurrentUpgradeIndex(), 0, LadderSize() - 1)].Reward();
}

int ShopItem::MultiplyProductIndex() const { return SaveSystem::Load(MultiplyKey(), 0); }

// The stored index runs over the products and one past them, where a limited sequence ends;
// an endless one wraps back to its first product instead.
void ShopItem::SetMultiplyProductIndex(int value) {
  const int count = static_cast<int>(_products.size());
  // With 3 products, an endless sequence turns 3 into 0 and -1 into 2; adding count keeps a
  // negative remainder in range. A limited one keeps 3, which marks it as finished.
  const int index = _isInfinityBuy && count > 0 ? ((value % count) + count) % count : std::clamp(value, 0, count);
  SaveSystem::Save(MultiplyKey(), index);
}

std::optional<std::size_t> ShopItem::CurrentMultiplySlot() const {
  if (_products.empty()) return std::nullopt;
  // A stored 3 with 3 products gives slot 2, so there is still a product to show after the end.
  return static_cast<std::size_t>(std::clamp(MultiplyProductIndex(), 0, static_cast<int>(_products.size()) - 1));
}

IProduct* ShopItem::GetCurrentMultiplyProduct() {
  const std::optional<std::size_t> slot = CurrentMultiplySlot();
  return slot ? &_products[*slot] : nullptr;
}

bool ShopItem::IsReachMultiplyLimit() const {
  return MultiplyProductIndex() >= static_cast<int>(_products.size()) && !_isInfinityBuy;
}

}  // namespace game
