#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ResourceStore;
}

namespace game {

/// What would keep a pool quest of QuestsConfig from being followed: a variable the game does
/// not track (it would never move), or a quest outside the folder saved quests are found
/// again in. For `validate`.
std::vector<engine::ContentProblem> CheckQuests(engine::ResourceStore& store);

}  // namespace game
