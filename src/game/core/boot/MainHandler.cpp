#include "game/core/boot/MainHandler.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(MainHandler, engine::Component);

void MainHandler::Awake() {
  if (_instance && _instance.Get() != this) {
    // Inactive, its children's components never wake before it goes.
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  world()->DontDestroyOnLoad(gameObject());
}

}  // namespace game
