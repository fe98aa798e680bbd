#pragma once

#include "engine/core/Enum.h"

namespace game {

/// Which control scheme the tutorial prompt shows and which swipe axis counts.
SE_ENUM(ControlType, Taps, LeftRigthSwipe, UpDownSwipe, SwipeTorsion)

}  // namespace game
