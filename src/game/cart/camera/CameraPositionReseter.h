#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Brings the virtual camera on its object back over the start of the level when a level
/// loads: its rotation as it started, and its ground position by a jump instead of a long
/// glide after the squad put back at the start.
class CameraPositionReseter final : public engine::Component {
 public:
  void ResetPosition();

  static void DeclareFields(engine::FieldList<CameraPositionReseter>& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { _dispose.Dispose(); }

 private:
  glm::vec3 _startPos{0.0f};
  glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool _isRecorded = false;

  engine::Handle<engine::VirtualCamera> _camera;
  EventDisposal _dispose;
};

}  // namespace game
