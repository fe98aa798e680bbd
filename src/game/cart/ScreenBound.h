#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Which depth ScreenBound takes its screen points at: minus the camera's z, its z, or an
/// authored value.
SE_ENUM(ScreenBoundZOffsetMode, MinusPos, Pos, Value)

/// The part of the ground (the plane y = 0) that the gameplay camera shows, kept up to date
/// every frame. The last ScreenBound created serves every caller; its queries throw when
/// there is none.
class ScreenBound final : public engine::Component {
 public:
  using ZOffsetMode = ScreenBoundZOffsetMode;

  /// The ground under screen points (pixels, origin bottom left) of a w x h screen.
  struct Bound {
    glm::vec3 LeftDownBound{0.0f};        // (0, 0)
    glm::vec3 RightDownBound{0.0f};       // (w, 0)
    glm::vec3 LeftUpBound{0.0f};          // (0, offset x h)
    glm::vec3 RightUpBound{0.0f};         // (w, offset x h)
    glm::vec3 LeftUpBoundUnscaled{0.0f};  // (0, h)
    glm::vec3 RightUpBoundUnscaled{0.0f}; // (w, h)
  };

  static void DeclareFields(engine::FieldList<ScreenBound>& fields);

  /// The last bound, computed now if there is none yet.
  static const Bound& GetBound();
  static void RecalculateBound();
  /// Whether p (x and z only) lies on the ground seen by the lower offset part of the screen;
  /// its edges count as inside.
  static bool IsContainTopDown(glm::vec3 p);
  /// Where the camera's ray through the screen point (pixels) meets the ground plane. A ray
  /// that runs level with the ground gives the ray's origin.
  static glm::vec3 ScreenToWorld(float x, float y, const engine::Camera& camera);
  /// Points on an edge count as inside.
  static bool IsPointInTriangle(glm::vec2 point, glm::vec2 a, glm::vec2 b, glm::vec2 c);

  /// The depth of the screen points as `_cameraZOffsetMode` says. The ray through a screen
  /// point is the same at every depth, so the bound does not depend on it.
  float GetCameraZOffset(const engine::Camera& camera) const;

 protected:
  void Awake() override { _instance = this; }
  void Update() override { RecalculateBound(); }

 private:
  static ScreenBound& Instance(const char* missing);

  engine::Handle<engine::Camera> _mainCamera;
  float _offset = 0.85f;
  ZOffsetMode _cameraZOffsetMode = ZOffsetMode::MinusPos;
  float _cameraZOffsetValue = 0.0f;
  std::optional<Bound> _bound;

  static inline engine::Handle<ScreenBound> _instance;
};

}  // namespace game
