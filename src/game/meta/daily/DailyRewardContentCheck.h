#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ResourceStore;
}

namespace game {

/// What would leave the daily reward with nothing to give: StickyFactorConfig without a
/// calendar, a calendar item that does not sell a sequence of products (multiply mode), or one
/// with no day or a day without a reward. For `validate`.
std::vector<engine::ContentProblem> CheckDailyReward(engine::ResourceStore& store);

}  // namespace game
