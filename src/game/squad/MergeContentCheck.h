#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ResourceStore;
}

namespace game {

/// What would break the squad's merging or its start: no merge level, a level whose
/// character has no SquadJoiner on its root or one of another level, a count below 1 on a
/// level that merges. For `validate`.
std::vector<engine::ContentProblem> CheckMergeLevels(engine::ResourceStore& store);

}  // namespace game
