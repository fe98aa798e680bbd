#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ResourceStore;
}

namespace game {

/// What would keep a level of LevelsConfig from being played in the game scene: an empty
/// entry or Main list, a level that cannot be built (its template is missing), a level of a
/// class one of the scene's generators does not take. For `validate`.
std::vector<engine::ContentProblem> CheckLevels(engine::ResourceStore& store);

}  // namespace game
