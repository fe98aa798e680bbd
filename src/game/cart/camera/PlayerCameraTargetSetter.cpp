/*
 * Compares the camera's follow target with the player's current centre every frame and replaces it
 * when they differ. While there is no player, the camera keeps the target it had.
 */
#include "game/cart/camera/PlayerCameraTargetSetter.h"

#include <spdlog/spdlog.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/Player.h"

namespace game {

SE_CLASS(PlayerCameraTargetSetter, engine::Component);

void PlayerCameraTargetSetter::Awake() {
  _camera = gameObject().GetComponent<engine::VirtualCamera>();
  if (!_camera) spdlog::error("{} has no VirtualCamera on its object: it aims nothing", Describe());
}

void PlayerCameraTargetSetter::Update() {
  engine::VirtualCamera* camera = _camera.Get();
  const Player* player = Player::Instance();
  if (!camera || !player) return;
  engine::Transform& centre = player->CenterTransform();
  // Compared by address, so an unchanged target is not set again each frame.
  if (camera->Follow() != &centre) camera->SetFollow(&centre);
}

}  // namespace game
