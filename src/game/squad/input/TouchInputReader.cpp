/*
 * Detects double presses by the real time between them and records where each press landed.
 * Presses outside a played level are neither counted nor stored.
 */
#include "game/squad/input/TouchInputReader.h"

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/flow/LevelPlay.h"

namespace game {

SE_CLASS(TouchInputReader, engine::Component);

void TouchInputReader::DeclareFields(engine::FieldList<TouchInputReader>& fields) {
  fields.Add("_tapMaxDistance", &TouchInputReader::_tapMaxDistance)
      .Add("_doubleClickTime", &TouchInputReader::_doubleClickTime);
}

void TouchInputReader::Update() {
  if (!IsLevelPlayed()) return;
  const engine::Input& input = world()->Service<engine::Input>();
  if (!input.GetMouseButtonDown(0)) return;
  const double now = world()->time().UnscaledTime();
  // The first press has an infinite gap behind it and cannot match. Each press restarts the
  // window, so three quick ones run the command twice.
  if (now - _lastPressTime <= _doubleClickTime) Run(PauseResumeCommand());
  _lastPosition = input.PointerPosition();
  _lastPressTime = now;
}

}  // namespace game
