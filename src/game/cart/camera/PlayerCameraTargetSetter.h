#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Points the virtual camera on its object at the player's centre (the squad's leader), so
/// the view moves on to the next member the moment the leader dies or is merged away.
class PlayerCameraTargetSetter final : public engine::Component {
 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Handle<engine::VirtualCamera> _camera;
};

}  // namespace game
