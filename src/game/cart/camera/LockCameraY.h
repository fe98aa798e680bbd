#pragma once

#include <glm/vec3.hpp>

#include "engine/camera/CameraExtension.h"
#include "engine/content/Fields.h"

namespace game {

/// Holds its camera at one height whatever its target does (a member's jump, a merge).
class LockCameraY final : public engine::CameraExtension {
 public:
  float YPosition = 10.0f;

  static void DeclareFields(engine::FieldList<LockCameraY>& fields);

 protected:
  void AfterBody(engine::VirtualCamera& camera, glm::vec3& rawPosition) override;
};

}  // namespace game
