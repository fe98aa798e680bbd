/*
 * Writes one info line per Fire, built from the object's own description.
 */
#include "game/core/actions/DebugAction.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace game {

SE_CLASS(DebugAction, ActionBase);

void DebugAction::Fire() { spdlog::info("Action is firing on " + gameObject().Describe()); }

}  // namespace game
