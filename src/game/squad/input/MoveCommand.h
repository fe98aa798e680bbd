#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/squad/input/ICommand.h"

namespace game {

/// Moves an object by a world offset; nothing once the object is gone.
class MoveCommand final : public ICommand {
 public:
  MoveCommand(engine::Handle<engine::GameObject> target, glm::vec3 offset) : _target(target), _offset(offset) {}
  void Execute() override;

 private:
  engine::Handle<engine::GameObject> _target;
  glm::vec3 _offset;
};

}  // namespace game
