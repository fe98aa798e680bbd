/*
 * Shifts the target by the full offset on each run, whatever the frame time.
 */
#include "game/squad/input/MoveCommand.h"

#include "engine/scene/Transform.h"

namespace game {

void MoveCommand::Execute() {
  if (engine::GameObject* target = _target.Get()) target->transform().Translate(_offset);
}

}  // namespace game
