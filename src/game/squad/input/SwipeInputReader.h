#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "game/squad/input/RotateCommand.h"
#include "game/squad/input/TouchInputReader.h"

namespace game {

/// A touch reader that also turns sideways (or up-down, as the configured control type says)
/// swipes into rotate commands, handing each the swipe's angle, and stops rotating on release.
class SwipeInputReader final : public TouchInputReader {
 public:
  static void DeclareFields(engine::FieldList<SwipeInputReader>& fields);

  void SetRotateLeftCommand(std::unique_ptr<RotateCommand> command) { _rotateLeftCommand = std::move(command); }
  void SetRotateRightCommand(std::unique_ptr<RotateCommand> command) { _rotateRightCommand = std::move(command); }
  void SetStopRotateCommand(std::unique_ptr<ICommand> command) { _stopRotateCommand = std::move(command); }

 protected:
  void Update() override;

 private:
  void Rotate(RotateCommand* command, float angle);

  float _swipeMinDistance = 12;
  std::unique_ptr<RotateCommand> _rotateLeftCommand;
  std::unique_ptr<RotateCommand> _rotateRightCommand;
  std::unique_ptr<ICommand> _stopRotateCommand;
};

}  // namespace game
