#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"

namespace engine {

/// The space a framing body's offset is in: the world's axes, or the
/// follow target's (the offset turns with the target).
SE_ENUM(CameraBinding, World, Target)

/// How a virtual camera places itself relative to its follow target.
struct FramingBody {
  glm::vec3 offset{0.0f, 10.0f, -10.0f};
  CameraBinding binding = CameraBinding::World;
  /// Seconds to close 99% of a gap, per world axis; 0 follows at once.
  glm::vec3 damping{1.0f, 1.0f, 1.0f};
  /// Share of the view height a followed target group's bounding sphere
  /// fills: the camera backs off along the offset until it fits (never
  /// closer than the offset). 0 keeps the offset as it is.
  float groupFraming = 0.8f;

  static void DeclareFields(FieldList<FramingBody>& fields);
};

}  // namespace engine
