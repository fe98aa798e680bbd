/*
 * Polls four keys each frame and runs the command bound to each one that went down.
 */
#include "game/squad/input/KeyInputReader.h"

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(KeyInputReader, engine::Component);

void KeyInputReader::DeclareFields(engine::FieldList<KeyInputReader>& fields) {
  fields.Add("_startGameKey", &KeyInputReader::_startGameKey)
      .Add("_pauseResumeKey", &KeyInputReader::_pauseResumeKey)
      .Add("_rotateLeftKey", &KeyInputReader::_rotateLeftKey)
      .Add("_rotateRightKey", &KeyInputReader::_rotateRightKey);
}

void KeyInputReader::Update() {
  const engine::Input& input = world()->Service<engine::Input>();
  // Built anew each frame, so a key or command changed at run time counts from the next update.
  // The table only borrows the commands; the reader still owns them.
  const struct {
    engine::KeyCode key;
    ICommand* command;
  } bindings[] = {{_startGameKey, StartGameCommand()},
                  {_pauseResumeKey, PauseResumeCommand()},
                  {_rotateLeftKey, _rotateLeftCommand.get()},
                  {_rotateRightKey, _rotateRightCommand.get()}};
  for (const auto& binding : bindings) {
    // Keys are tested separately, so two pressed in one frame both run, in table order.
    if (input.GetKeyDown(binding.key)) Run(binding.command);
  }
}

}  // namespace game
