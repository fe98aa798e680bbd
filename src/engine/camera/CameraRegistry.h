#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace engine {

class VirtualCamera;

/// The enabled virtual cameras of a world, in the order they were enabled.
class CameraRegistry final : public WorldService {
 public:
  explicit CameraRegistry(World&) {}

  void Add(VirtualCamera& camera);
  void Remove(const VirtualCamera& camera);
  const std::vector<VirtualCamera*>& Cameras() const { return _cameras; }
  /// The one of highest priority; among equals, the one enabled last. Null when none.
  VirtualCamera* Active() const;

 private:
  std::vector<VirtualCamera*> _cameras;
};

}  // namespace engine
