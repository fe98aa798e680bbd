/*
 * Turns a flag into a call of the Enable or Disable that a subclass supplies.
 */
#include "game/ui/effects/EffectBehavior.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(EffectBehavior, engine::Component);

void EffectBehavior::SetActive(bool active) {
  if (active) {
    Enable();
  } else {
    Disable();
  }
}

}  // namespace game
