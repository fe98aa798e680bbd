/*
 * Subscribes to LevelLoaded while enabled and destroys its own object when the event comes;
 * disabling disposes of the subscription, so a disabled object stays.
 */
#include "game/levels/DestroyOnLevelLoad.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "game/levels/LevelManager.h"

namespace game {

SE_CLASS(DestroyOnLevelLoad, engine::Component);

void DestroyOnLevelLoad::OnEnable() {
  AddTo(LevelManager::LevelLoaded.Add(this, &DestroyOnLevelLoad::OnLevelLoaded), _dispose);
}

void DestroyOnLevelLoad::OnLevelLoaded() { world()->Destroy(gameObject()); }

}  // namespace game
