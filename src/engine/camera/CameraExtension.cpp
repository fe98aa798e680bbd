/*
 * Attaches an enabled extension to the VirtualCamera on its object and detaches it again when
 * disabled.
 */
#include "engine/camera/CameraExtension.h"

#include <spdlog/spdlog.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

SE_CLASS(CameraExtension, Component);

void CameraExtension::OnEnable() {
  VirtualCamera* camera = gameObject().GetComponent<VirtualCamera>();
  if (!camera) {
    spdlog::warn("Camera extension on '{}' has no VirtualCamera on its object", Describe());
    return;
  }
  _camera = camera;
  camera->AddExtension(*this);
}

void CameraExtension::OnDisable() {
  // Uses the camera remembered by OnEnable, which is null if none was found there or it is gone by
  // now.
  if (VirtualCamera* camera = _camera.Get()) camera->RemoveExtension(*this);
  _camera = nullptr;
}

}  // namespace engine
