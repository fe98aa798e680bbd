/*
 * Compares the pointer with its place one frame earlier while the button is held, and turns large
 * enough moves into rotate commands. The base reader handles the press and shares `_lastPosition`.
 */
#include "game/squad/input/SwipeInputReader.h"

#include <cmath>

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/core/flow/LevelPlay.h"

namespace game {
namespace {

// The shortest turn from `from` to `to`, both in degrees: -180..180.
float DeltaAngle(float from, float to) {
  // fmod keeps the sign, so a negative result is first lifted by 360. From 10 to 350 gives 340 and
  // then -20; from 350 to 10 gives -340 and then 20. A half turn comes out as 180 either way.
  float delta = std::fmod(to - from, 360.0f);
  if (delta < 0) delta += 360.0f;
  return delta > 180.0f ? delta - 360.0f : delta;
}

}  // namespace

SE_CLASS(SwipeInputReader, TouchInputReader);

void SwipeInputReader::DeclareFields(engine::FieldList<SwipeInputReader>& fields) {
  fields.Add("_swipeMinDistance", &SwipeInputReader::_swipeMinDistance);
}

void SwipeInputReader::Update() {
  // Must run first: on a press it moves `_lastPosition` to the pointer, without which the first
  // frame would measure from where the previous press ended.
  TouchInputReader::Update();
  if (!IsLevelPlayed()) return;
  const engine::Input& input = world()->Service<engine::Input>();
  if (input.GetMouseButton(0)) {
    const glm::vec2 pointer = input.PointerPosition();
    const float dx = pointer.x - _lastPosition.x;
    const float dy = pointer.y - _lastPosition.y;
    if (std::abs(dx) < _tapMaxDistance && std::abs(dy) < _tapMaxDistance) Run(PauseResumeCommand());
    const ControlType type = ConfigHandler::Game().Control().type;
    // Both tests are strict, so an exactly diagonal move counts as neither and turns nothing.
    const bool sideways = std::abs(dx) > std::abs(dy);
    const bool upDown = std::abs(dy) > std::abs(dx);
    if ((type == ControlType::LeftRigthSwipe && sideways) || (type == ControlType::UpDownSwipe && upDown)) {
      const float angle = DeltaAngle(_lastPosition.x, pointer.x);
      if (dx < -_swipeMinDistance) Rotate(_rotateRightCommand.get(), angle);
      else if (dx > _swipeMinDistance) Rotate(_rotateLeftCommand.get(), angle);
    }
    // Distances therefore run from frame to frame, not from the press: at the default 12, a
    // sideways move of 12 in one frame turns nothing and 13 does.
    _lastPosition = pointer;
  }
  // Sent on a release even if the press turned nothing.
  if (input.GetMouseButtonUp(0)) Run(_stopRotateCommand.get());
}

void SwipeInputReader::Rotate(RotateCommand* command, float angle) {
  if (!command) return;
  command->SetAngle(angle);
  command->Execute();
}

}  // namespace game
