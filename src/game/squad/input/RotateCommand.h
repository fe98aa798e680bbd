#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/squad/input/ICommand.h"

namespace game {

/// Turns an object about the world's up axis by Angle degrees (clockwise seen from above);
/// nothing once the object is gone. A swipe reader sets the angle before each turn.
class RotateCommand final : public ICommand {
 public:
  explicit RotateCommand(engine::Handle<engine::GameObject> target) : _target(target) {}
  float Angle() const { return _angle; }
  void SetAngle(float degrees) { _angle = degrees; }
  void Execute() override;

 private:
  engine::Handle<engine::GameObject> _target;
  float _angle = 0;
};

}  // namespace game
