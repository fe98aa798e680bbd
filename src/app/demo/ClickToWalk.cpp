/*
 * Turns clicks into movement along a navigation path. Each Update first projects a press onto the
 * ground and lets PlanTo replace the corner list, then spends the frame's travel distance along
 * that list, so a new path is walked in the frame of the click. The index into the corners is the
 * whole walking state: once it reaches the corner count, or the path came back empty, the object
 * stands still.
 */
#include "app/demo/ClickToWalk.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace app {

SE_CLASS(ClickToWalk, engine::Component);

void ClickToWalk::DeclareFields(engine::FieldList<ClickToWalk>& fields) {
  fields.Add("speed", &ClickToWalk::_speed).Add("turnSpeed", &ClickToWalk::_turnSpeed);
}

void ClickToWalk::Update() {
  engine::World& w = *world();
  const engine::Input& input = w.Service<engine::Input>();
  if (input.GetMouseButtonDown(0)) {
    if (const engine::Camera* camera = engine::Camera::Main(w)) {
      // Only a ray that points clearly downwards gets a target, which also keeps the divisor away
      // from zero. From height 10 with direction y -0.5 the ground lies 20 along the ray.
      engine::Ray ray = camera->ScreenPointToRay(input.PointerPosition());
      // The demo's ground is the plane y = 0.
      if (ray.direction.y < -1e-4f) PlanTo(ray.GetPoint(-ray.origin.y / ray.direction.y));
    }
  }
  if (!Walking()) return;

  float step = _speed * static_cast<float>(w.time().DeltaTime());
  glm::vec3 at = transform().Position();
  // One frame may pass several corners: with a step of 1.0 and 0.3 left to a corner, the other 0.7
  // goes into the next leg.
  while (step > 0 && Walking()) {
    glm::vec3 to = _corners[_next];
    glm::vec3 flat{to.x - at.x, 0, to.z - at.z};
    float left = glm::length(flat);
    // Zero-length legs end here too, so the division by left below has a positive divisor.
    if (left <= step) {
      at = {to.x, at.y, to.z};
      step -= left;
      _walked += left;
      ++_next;
      continue;
    }
    glm::vec3 heading = flat / left;
    at += heading * step;
    _walked += step;
    step = 0;
    glm::quat facing = glm::quatLookAtLH(heading, glm::vec3(0, 1, 0));
    float turn = glm::radians(_turnSpeed) * static_cast<float>(w.time().DeltaTime());
    float angle = glm::angle(transform().Rotation() * glm::inverse(facing));
    // At 720 degrees per second a 1/60 s frame turns 12 degrees, so 48 degrees off gives a slerp
    // factor of 0.25.
    transform().SetRotation(angle <= turn ? facing : glm::slerp(transform().Rotation(), facing, turn / angle));
  }
  transform().SetPosition(at);
}

void ClickToWalk::PlanTo(glm::vec3 target) {
  ++_clicks;
  if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) {
    sound->Stop();
    sound->Play();
  }
  engine::NavMeshPath path = world()->Service<engine::NavigationWorld>().CalculatePath(transform().Position(), target);
  _corners.assign(path.Corners().begin(), path.Corners().end());
  _next = _corners.empty() ? 0 : 1;  // corner 0 is where we stand
}

}  // namespace app
