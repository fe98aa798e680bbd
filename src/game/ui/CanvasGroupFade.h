#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Fades `group`'s alpha to `alpha` over `seconds` of real time (UI fades also run while the
/// game's time is stopped). A fade of the group still running is dropped first: left running,
/// it would finish later and undo this one.
engine::Tween FadeCanvasGroup(engine::CanvasGroup& group, float alpha, float seconds);

}  // namespace game
