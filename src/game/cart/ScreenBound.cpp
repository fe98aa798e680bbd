/*
 * Projects points of the screen through the camera onto the plane y = 0 and tests whether a ground
 * position lies in the quad they enclose. Update refreshes a cached set of corners, and the static
 * queries read that cache through one shared instance. A query that comes before the first Update
 * fills the cache itself.
 */
#include "game/cart/ScreenBound.h"

#include <stdexcept>

#include "engine/content/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

glm::vec2 TopDown(glm::vec3 p) { return {p.x, p.z}; }

}  // namespace

SE_CLASS(ScreenBound, engine::Component);

void ScreenBound::DeclareFields(engine::FieldList<ScreenBound>& fields) {
  fields.AddRequired("_mainCamera", &ScreenBound::_mainCamera)
      .Add("_offset", &ScreenBound::_offset)
      .Add("_cameraZOffsetMode", &ScreenBound::_cameraZOffsetMode)
      .Add("_cameraZOffsetValue", &ScreenBound::_cameraZOffsetValue);
}

ScreenBound& ScreenBound::Instance(const char* missing) {
  ScreenBound* bound = _instance.Get();
  if (!bound) throw std::runtime_error(missing);
  return *bound;
}

void ScreenBound::RecalculateBound() {
  ScreenBound& self = Instance("Screen bound instance not found");
  const engine::Camera& camera = *self._mainCamera;
  const auto w = static_cast<float>(camera.PixelWidth());
  const auto h = static_cast<float>(camera.PixelHeight());
  // With the default 0.85 and a screen 1000 pixels high this is 850, so the containment test
  // leaves out the top 150 rows.
  const float up = self._offset * h;
  self._bound = Bound{ScreenToWorld(0, 0, camera),  ScreenToWorld(w, 0, camera), ScreenToWorld(0, up, camera),
                      ScreenToWorld(w, up, camera), ScreenToWorld(0, h, camera), ScreenToWorld(w, h, camera)};
}

const ScreenBound::Bound& ScreenBound::GetBound() {
  ScreenBound& self = Instance("Screen bound instacne not found");
  // RecalculateBound resolves the same instance and fills its cache, so the dereference below has
  // a value.
  if (!self._bound) RecalculateBound();
  return *self._bound;
}

bool ScreenBound::IsContainTopDown(glm::vec3 p) {
  const Bound& b = GetBound();
  const glm::vec2 point = TopDown(p);
  // Two triangles sharing the left-up to right-down diagonal cover the quad. A tilted camera sees
  // a trapezoid, which a min/max box would not fit.
  return IsPointInTriangle(point, TopDown(b.LeftUpBound), TopDown(b.LeftDownBound), TopDown(b.RightDownBound)) ||
         IsPointInTriangle(point, TopDown(b.LeftUpBound), TopDown(b.RightUpBound), TopDown(b.RightDownBound));
}

glm::vec3 ScreenBound::ScreenToWorld(float x, float y, const engine::Camera& camera) {
  const engine::Ray ray = camera.ScreenPointToRay({x, y});
  // Solves origin.y + t * direction.y = 0: a height of 10 and a direction.y of -0.5 give t = 20.
  const float distance = ray.direction.y != 0 ? -ray.origin.y / ray.direction.y : 0.0f;
  return ray.GetPoint(distance);
}

bool ScreenBound::IsPointInTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // The side of each edge the point lies on; inside when no two sides disagree.
  const float e = (p.x - a.x) * (c.y - a.y) - (p.y - a.y) * (c.x - a.x);
  const float f = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
  const float g = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
  // Both signs are gathered because the corners may run either way round. A zero sets neither
  // flag, which is what keeps edge points inside.
  const bool negative = e < 0 || f < 0 || g < 0;
  const bool positive = e > 0 || f > 0 || g > 0;
  return !(negative && positive);
}

float ScreenBound::GetCameraZOffset(const engine::Camera& camera) const {
  const float z = camera.transform().Position().z;
  switch (_cameraZOffsetMode) {
    case ZOffsetMode::MinusPos: return -z;
    case ZOffsetMode::Pos: return z;
    case ZOffsetMode::Value: return _cameraZOffsetValue;
  }
  throw std::out_of_range("ScreenBound: unknown camera depth mode");
}

}  // namespace game
