/*
 * Turns the finger's vertical movement into a value by comparing two camera rays, the last frame's
 * and the present one. A press stores the first ray, and UpdateValue then runs on each pressed
 * frame, the press frame included.
 */
#include "game/squad/input/SwipeInputProvider.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace game {
namespace {

// How far along the rays the finger's two heights are compared.
constexpr float kProbeDistance = 5;

}  // namespace

SE_CLASS(SwipeInputProvider, engine::Component);

void SwipeInputProvider::DeclareFields(engine::FieldList<SwipeInputProvider>& fields) {
  fields.AddRequired("_camera", &SwipeInputProvider::_camera).Add("_maxValue", &SwipeInputProvider::_maxValue);
}

void SwipeInputProvider::Update() {
  if (!IsActive()) return;
  const engine::Input& input = world()->Service<engine::Input>();
  if (input.GetMouseButtonDown(0)) OnPonterDown();
  else if (input.GetMouseButtonUp(0)) ClearInput();
  if (_isPointerDown) UpdateValue();
}

engine::Ray SwipeInputProvider::RayAtPointerHeight(float x) const {
  // The camera is a required field and is used here without a null test.
  return _camera->ScreenPointToRay({x, world()->Service<engine::Input>().PointerPosition().y});
}

void SwipeInputProvider::OnPonterDown() {
  _startRay = RayAtPointerHeight(world()->Service<engine::Input>().PointerPosition().x);
  _isPointerDown = true;
}

void SwipeInputProvider::UpdateValue() {
  // Through the middle of the screen, so only the finger's height counts from here on.
  const engine::Ray ray = RayAtPointerHeight(static_cast<float>(_camera->PixelWidth()) * 0.5f);
  const float rise =
      std::clamp(ray.GetPoint(kProbeDistance).y - _startRay.GetPoint(kProbeDistance).y, -1.0f, 1.0f);
  // With a sensitivity of 1, a rise of 0.2 gives 20, while 0.5 gives 50 and is cut to the default
  // 30. `_maxValue` must not be negative, as clamp needs its low bound below its high one.
  _value = std::clamp(rise * Config().Control().sensetivity * 100, -_maxValue, _maxValue);
  // The next frame measures from here, so the value is one frame's movement, not the whole
  // swipe's.
  _startRay = ray;
}

}  // namespace game
