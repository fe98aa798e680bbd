#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Color.h"
#include "engine/core/Enum.h"
#include "engine/render/Ray.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a camera draws behind the scene.
SE_ENUM(CameraClear, Sky, SolidColor)

/// A perspective view of the world from this object, looking along its
/// forward axis (+Z) with its up axis (+Y) up. Screen points are in pixels of
/// the world's Screen, origin at the bottom left. Works without a renderer.
class Camera : public Component {
 public:
  static void DeclareFields(FieldList<Camera>& fields);

  /// The camera that draws: the enabled one with the highest depth; null when none.
  static Camera* Main(World& world);

  /// Vertical field of view in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClip() const { return _nearClip; }
  void SetNearClip(float distance) { _nearClip = distance; }
  float FarClip() const { return _farClip; }
  void SetFarClip(float distance) { _farClip = distance; }
  /// Priority among enabled cameras; the highest draws.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  CameraClear ClearMode() const { return _clear; }
  void SetClearMode(CameraClear clear) { _clear = clear; }
  /// The fill behind the scene in SolidColor mode.
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color color) { _background = color; }

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  /// World to view space, as OpenGL expects it (looking down -Z).
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;

  /// The ray from the near plane through a screen point (x, y in pixels).
  Ray ScreenPointToRay(glm::vec2 screenPoint) const;
  /// x, y: pixels from the bottom left; z: distance in front of the camera
  /// along its forward axis (negative behind it).
  glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
  /// The inverse of WorldToScreenPoint: z is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _fieldOfView = 60.0f;
  float _nearClip = 0.3f;
  float _farClip = 1000.0f;
  float _depth = 0.0f;
  CameraClear _clear = CameraClear::Sky;
  Color _background{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
