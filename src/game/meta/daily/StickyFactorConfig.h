#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/core/config/ObjectConfig.h"

namespace game {

class ShopItem;

/// The daily reward: how long a day lasts and the calendar, a multiply-mode shop item whose
/// products are the days in order. Without one there is no daily reward to offer.
class StickyFactorConfig final : public ObjectConfig {
 public:
  static void DeclareFields(engine::FieldList<StickyFactorConfig>& fields);

  /// Never below 0.
  std::uint32_t DelayBetweenNextRewardInSeconds() const;
  ShopItem* Rewards() const { return _rewards.Get(); }

 private:
  int _delayBetweenNextRewardInSeconds = 86400;
  engine::Handle<ShopItem> _rewards;
};

}  // namespace game
