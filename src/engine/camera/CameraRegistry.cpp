/*
 * Keeps a world's enabled cameras in a list without duplicates and picks the one to show.
 */
#include "engine/camera/CameraRegistry.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace engine {

void CameraRegistry::Add(VirtualCamera& camera) {
  Remove(camera);
  _cameras.push_back(&camera);
}

void CameraRegistry::Remove(const VirtualCamera& camera) { std::erase(_cameras, &camera); }

VirtualCamera* CameraRegistry::Active() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : _cameras) {
    // The >= lets a later camera win a tie: of priorities 10, 20, 20 the third is chosen.
    if (!best || camera->Priority() >= best->Priority()) best = camera;
  }
  return best;
}

}  // namespace engine
