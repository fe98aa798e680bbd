#pragma once

#include "game/squad/input/ICommand.h"

namespace game {

/// Flips the game's pause.
class PauseResumeCommand final : public ICommand {
 public:
  void Execute() override;
};

}  // namespace game
