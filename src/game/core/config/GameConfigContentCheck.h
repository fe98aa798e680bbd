#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ResourceStore;
}

namespace game {

/// What would stop the program at its start: Configs/GameConfig missing or refused, or a
/// scene of its SceneNames (the boot scene, the game scene) that is not among the scenes.
/// For `validate`.
std::vector<engine::ContentProblem> CheckGameConfig(engine::ResourceStore& store);

}  // namespace game
