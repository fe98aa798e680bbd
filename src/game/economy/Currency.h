#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/core/events/Notification.h"

namespace game {

/// A named amount of in-game money that prices are paid from and rewards paid into. The amount
/// is saved under "Currency." + the asset's name, so every reference to the asset, in any scene,
/// sees the same amount. Amounts are 32-bit and never negative.
class Currency : public engine::Asset {
 public:
  static void DeclareFields(engine::FieldList<Currency>& fields);

  /// Raised after every change of the amount with the new amount minus the old one.
  const Notification<int> CountChanged;

  int StartCount() const { return _startCount; }
  void SetStartCount(int value) { _startCount = value; }
  /// The icon price views show next to an amount of this currency.
  const engine::Sprite& ShopIcon() const { return _shopIcon; }
  void SetShopIcon(const engine::Sprite& icon) { _shopIcon = icon; }

  std::string PrefsKey() const;
  /// The saved amount, StartCount before anything was saved.
  virtual int Count() const;
  /// Saves `value` (0 instead of a negative value) and reports the difference.
  virtual void SetCount(int value);
  /// Adds `amount` (negative to take), saturating at the 32-bit limits rather than wrapping,
  /// so that a large reward can never turn a full purse into a debt.
  void Add(std::int64_t amount);

  void InvokeCountChangeEvent(int different) const { CountChanged.Invoke(different); }

 private:
  int _startCount = 0;
  engine::Sprite _shopIcon;
};

}  // namespace game
