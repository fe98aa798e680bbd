/*
 * Binds the two content fields to the config's members and hands out the delay as an unsigned
 * count.
 */
#include "game/meta/daily/StickyFactorConfig.h"

#include <algorithm>

#include "game/economy/ShopItem.h"

namespace game {

SE_CLASS(StickyFactorConfig, ObjectConfig);

void StickyFactorConfig::DeclareFields(engine::FieldList<StickyFactorConfig>& fields) {
  fields.Add("DelayBetweenNextRewardInSeconds", &StickyFactorConfig::_delayBetweenNextRewardInSeconds)
      .Add("Rewards", &StickyFactorConfig::_rewards);
}

std::uint32_t StickyFactorConfig::DelayBetweenNextRewardInSeconds() const {
  // Clamped before the cast: -1 would otherwise become 4294967295 seconds.
  return static_cast<std::uint32_t>(std::max(_delayBetweenNextRewardInSeconds, 0));
}

}  // namespace game
