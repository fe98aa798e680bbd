#pragma once

#include "engine/content/Asset.h"

namespace game {

/// One visual variant of the game's look. It carries nothing itself: components keep what
/// they show per variant and compare variants by identity.
class VisualData : public engine::Asset {};

}  // namespace game
