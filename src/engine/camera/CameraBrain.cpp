/*
 * Drives the view from the virtual cameras in the world's CameraRegistry. LateUpdate first lets
 * the registered cameras compute their states, then asks the registry which one wins and writes
 * that camera's state, or a blend towards it, to its own transform and Camera. The last output is
 * kept between frames, because a new blend starts from it.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/CameraRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

SE_CLASS(CameraBrain, Component);

float CameraBrain::BlendWeight() const {
  if (!_blending) return 1.0f;
  float t = std::clamp(_blendElapsed / _blendTime, 0.0f, 1.0f);
  // Smoothstep, slow at both ends: a quarter into the blend, t = 0.25 gives 0.0625 * 2.5, about
  // 0.16.
  return t * t * (3.0f - 2.0f * t);
}

void CameraBrain::LateUpdate() {
  World* w = world();
  if (!w) return;
  auto delta = static_cast<float>(w->time().DeltaTime());
  CameraRegistry& registry = w->Service<CameraRegistry>();
  // By index: a camera's extensions may enable or disable cameras.
  for (std::size_t i = 0; i < registry.Cameras().size(); ++i) registry.Cameras()[i]->UpdateState(delta);

  VirtualCamera* active = registry.Active();
  if (!active) return;
  if (active != _active.Get()) {
    // From where the view is now, so a switch during a blend does not jump.
    _active = active;
    _blendFrom = _output;
    _blendElapsed = 0.0f;
    // The first camera shown cuts, as there is no earlier output to start from.
    _blending = _hasOutput && _blendTime > 0.0f;
  }
  if (_blending) {
    _blendElapsed += delta;
    _output = Blend(_blendFrom, active->State(), BlendWeight());
    if (_blendElapsed >= _blendTime) _blending = false;
  } else {
    _output = active->State();
  }
  _hasOutput = true;
  transform().SetPositionAndRotation(_output.position, _output.rotation);
  if (Camera* lens = gameObject().GetComponent<Camera>()) lens->SetFieldOfView(_output.fov);
}

void CameraBrain::DeclareFields(FieldList<CameraBrain>& fields) { fields.Add("_blendTime", &CameraBrain::_blendTime); }

}  // namespace engine
