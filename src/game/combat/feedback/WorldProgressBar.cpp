#include "game/combat/feedback/WorldProgressBar.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(WorldProgressBar, engine::Component);

void WorldProgressBar::DeclareFields(engine::FieldList<WorldProgressBar>& fields) {
  fields.AddRequired("_fill", &WorldProgressBar::_fill)
      .Add("_background", &WorldProgressBar::_background)
      .Add("_length", &WorldProgressBar::_length);
}

void WorldProgressBar::Awake() {
  _fillPosition = _fill->transform().LocalPosition();
  _fillScale = _fill->transform().LocalScale();
}

void WorldProgressBar::SetUp(float maximum, float current) {
  if (maximum == _maximum) return;
  _maximum = maximum;
  Show(current);
}

void WorldProgressBar::Show(float value) {
  _fraction = _maximum > 0.0f ? std::clamp(value / _maximum, 0.0f, 1.0f) : 0.0f;
  // Shrunk about its left end: the centre moves left by half of what the fill loses.
  engine::Transform& fill = _fill->transform();
  fill.SetLocalPosition(_fillPosition - glm::vec3(0.5f * _length * (1.0f - _fraction), 0.0f, 0.0f));
  fill.SetLocalScale({_fillScale.x * _fraction, _fillScale.y, _fillScale.z});
  if (engine::GameObject* background = _background.Get()) background->SetActive(_fraction > 0.0f);
}

void WorldProgressBar::LateUpdate() {
  // Turned like the camera, the bar's sprites (facing -Z) face it, level with the screen.
  if (const engine::Camera* camera = engine::Camera::Main(*world())) {
    transform().SetRotation(camera->transform().Rotation());
  }
}

}  // namespace game
