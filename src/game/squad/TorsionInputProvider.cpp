#include "game/squad/TorsionInputProvider.h"

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/squad/Joystick.h"

namespace game {

SE_CLASS(TorsionInputProvider, engine::Component);

void TorsionInputProvider::DeclareFields(engine::FieldList<TorsionInputProvider>& fields) {
  fields.Add("_directions", &TorsionInputProvider::_directions);
}

void TorsionInputProvider::Update() {
  // Outside play the value keeps what it held; a release then is not seen (the stick reads
  // zero without a finger, so a press left over only follows the stick).
  if (!IsActive()) return;
  const engine::Input& input = world()->Service<engine::Input>();
  // A finger already down when play begins counts as this frame's press: the touch that
  // closes the start popup keeps steering once the popup's closing animation has ended.
  if (input.GetMouseButtonDown(0) || (!_isPointerDown && input.GetMouseButton(0))) OnPonterDown();
  else if (input.GetMouseButtonUp(0)) ClearInput();
  if (_isPointerDown) UpdateValue();
}

void TorsionInputProvider::UpdateValue() {
  const Joystick* stick = Joystick::Instance();
  const glm::vec2 direction = stick ? stick->Direction() : glm::vec2(0.0f);
  _value = direction * _directions * Config().Control().sensetivity;
}

}  // namespace game
