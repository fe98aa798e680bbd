#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "game/squad/input/IInputReader.h"

namespace game {

/// Runs a command for each of its keys pressed this frame: start the game, pause/resume,
/// rotate left, rotate right.
class KeyInputReader final : public engine::Component, public IInputReader {
 public:
  static void DeclareFields(engine::FieldList<KeyInputReader>& fields);

  void SetRotateLeftCommand(std::unique_ptr<ICommand> command) { _rotateLeftCommand = std::move(command); }
  void SetRotateRightCommand(std::unique_ptr<ICommand> command) { _rotateRightCommand = std::move(command); }

 protected:
  void Update() override;

 private:
  engine::KeyCode _startGameKey = engine::KeyCode::Return;
  engine::KeyCode _pauseResumeKey = engine::KeyCode::Space;
  engine::KeyCode _rotateLeftKey = engine::KeyCode::LeftArrow;
  engine::KeyCode _rotateRightKey = engine::KeyCode::RightArrow;
  std::unique_ptr<ICommand> _rotateLeftCommand;
  std::unique_ptr<ICommand> _rotateRightCommand;
};

}  // namespace game
