#pragma once

#include <memory>
#include <utility>

#include "game/squad/input/ICommand.h"

namespace game {

/// A reader of raw input that runs the commands it was given; without a command it runs
/// nothing for that input. The reader owns its commands.
class IInputReader {
 public:
  ICommand* StartGameCommand() const { return _startGameCommand.get(); }
  void SetStartGameCommand(std::unique_ptr<ICommand> command) { _startGameCommand = std::move(command); }
  ICommand* PauseResumeCommand() const { return _pauseResumeCommand.get(); }
  void SetPauseResumeCommand(std::unique_ptr<ICommand> command) { _pauseResumeCommand = std::move(command); }

 protected:
  IInputReader() = default;
  ~IInputReader() = default;
  IInputReader(const IInputReader&) = delete;
  IInputReader& operator=(const IInputReader&) = delete;

  static void Run(ICommand* command) {
    if (command) command->Execute();
  }

 private:
  std::unique_ptr<ICommand> _startGameCommand;
  std::unique_ptr<ICommand> _pauseResumeCommand;
};

}  // namespace game
