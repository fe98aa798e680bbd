#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class VirtualCamera;

/// A step added to the VirtualCamera on the same object, run while this
/// component is enabled. Subclasses that override OnEnable or OnDisable call
/// these first.
class CameraExtension : public Component {
 protected:
  /// Runs after the framing body placed the camera: `rawPosition` may be
  /// changed before damping and blending apply.
  virtual void AfterBody(VirtualCamera& camera, glm::vec3& rawPosition) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class VirtualCamera;
  Handle<VirtualCamera> _camera;
};

}  // namespace engine
