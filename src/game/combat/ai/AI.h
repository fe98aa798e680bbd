#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A character's decision making; the character switches it on only while it belongs to a
/// squad.
class AI : public engine::Component {};

}  // namespace game
