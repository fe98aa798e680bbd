#pragma once

#include <filesystem>
#include <string>

#include <glm/vec3.hpp>

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/MoverStage.h"
#include "game/core/flow/Player.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace gametest {

// A mover stage with a save of its own, so that a cart can read its health upgrade, and a
// squad centre to move about.
struct CartStage : MoverStage {
  test::TempDir saves;

  CartStage() {
    WriteTrackingConfigs(*this, false);
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    game::VariableTracker::ResetForTests();
  }
  ~CartStage() { game::VariableTracker::ResetForTests(); }
  CartStage(const CartStage&) = delete;
  CartStage& operator=(const CartStage&) = delete;

  // Copies a shipped file (or folder) into this stage's assets.
  void CopyShipped(const std::string& path) const {
    const std::filesystem::path to = assets / path;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy(std::filesystem::path(SE_ASSETS_DIR) / path, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  // The shipped cart and door templates with what they refer to.
  void CopyShippedCartAndDoor() const {
    for (const char* path : {"Prefabs/Cart.json", "Prefabs/Door.json", "materials", "Shop/CartHealth.json",
                             "Currencies/Coins.json"}) {
      CopyShipped(path);
    }
  }

  // A copy of the template at `path`, placed at `at`.
  engine::GameObject& Place(const std::string& path, glm::vec3 at) {
    const auto& prefab = dynamic_cast<const engine::Template&>(Store().Load(path));
    engine::GameObject& object = engine::Instantiate(prefab, world.ActiveScene(), {.keepName = true});
    object.transform().SetPosition(at);
    return object;
  }

  // The squad's centre, created on first use.
  engine::GameObject& Squad(glm::vec3 at) {
    if (!_squad) {
      _squad = &world.ActiveScene().CreateObject("Squad");
      _squad->AddComponent<game::Player>();
    }
    _squad->transform().SetPosition(at);
    return *_squad;
  }

 private:
  engine::GameObject* _squad = nullptr;
};

}  // namespace gametest
