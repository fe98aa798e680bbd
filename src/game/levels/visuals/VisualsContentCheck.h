#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ResourceStore;
}

namespace game {

/// What would break the visual variants in play: a MaterialByVisualVariant (in any template
/// or scene) without a material for a variant of VisualConfig, and a level count per variant
/// below 1 (NextVisualByLevelsConfig, LevelPassedProgressBar). For `validate`.
std::vector<engine::ContentProblem> CheckVisualVariants(engine::ResourceStore& store);

}  // namespace game
