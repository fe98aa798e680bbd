/*
 * Builds a camera's view and projection matrices from its transform and fields, and converts
 * points between screen and world with them. Enabled cameras are registered with the world's
 * RenderScene, which Main asks for the active one. The pixel size comes from the world's Screen
 * and feeds both the aspect ratio and the conversions, so a screen point is valid for the size at
 * the time of the call.
 */
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Our world is seen left-handed (+Z away from the viewer), OpenGL's view
// space looks down -Z: the view matrix mirrors Z.
const glm::mat4 kMirrorZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

}  // namespace

SE_CLASS(Camera, Component);

void Camera::DeclareFields(FieldList<Camera>& fields) {
  fields.Add("fieldOfView", &Camera::_fieldOfView)
      .Add("nearClip", &Camera::_nearClip)
      .Add("farClip", &Camera::_farClip)
      .Add("depth", &Camera::_depth)
      .Add("clearMode", &Camera::_clear)
      .Add("backgroundColor", &Camera::_background);
}

Camera* Camera::Main(World& world) { return world.Service<RenderScene>().ActiveCamera(); }

void Camera::OnEnable() { world()->Service<RenderScene>().Add(*this); }
void Camera::OnDisable() { world()->Service<RenderScene>().Remove(*this); }

int Camera::PixelWidth() const {
  // A camera outside a world has no Screen to ask, so the default size stands in and the matrices
  // still work.
  World* w = world();
  return w ? w->Service<Screen>().Width() : Screen::kDefaultWidth;
}

int Camera::PixelHeight() const {
  World* w = world();
  return w ? w->Service<Screen>().Height() : Screen::kDefaultHeight;
}

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Built from position and rotation alone, so scaling the object does not distort the view.
  glm::mat4 placement = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return kMirrorZ * glm::inverse(placement);
}

glm::mat4 Camera::ProjectionMatrix() const {
  return glm::perspective(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  // Maps pixels to -1..1: at a width of 800, x = 600 gives 0.5. Y needs no flip, as screen points
  // and OpenGL both count upwards from the bottom.
  glm::vec2 ndc(2.0f * screenPoint.x / static_cast<float>(PixelWidth()) - 1.0f,
                2.0f * screenPoint.y / static_cast<float>(PixelHeight()) - 1.0f);
  glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  // Undoing a perspective projection leaves w different from 1, so each point must be divided by
  // it to become a world position.
  glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
  glm::vec3 end = glm::vec3(farPoint) / farPoint.w;
  return {origin, glm::normalize(end - origin)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
  glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(worldPoint, 1.0f);
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Measured in world units along the forward axis, because the projected depth is not linear in
  // distance.
  float depth = glm::dot(worldPoint - transform().Position(), transform().Forward());
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
          (ndc.y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), depth};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
  glm::vec3 direction = ScreenPointToRay(glm::vec2(screenPoint)).direction;
  glm::vec3 origin = transform().Position();
  // The ray is slanted, so the forward distance is divided by the cosine of its angle to the
  // forward axis: for z = 10 and a cosine of 0.5 the point lies 20 units along the ray.
  return origin + direction * (screenPoint.z / glm::dot(direction, transform().Forward()));
}

}  // namespace engine
