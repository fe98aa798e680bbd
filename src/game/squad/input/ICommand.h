#pragma once

namespace game {

/// One thing an input reader can make happen.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
};

}  // namespace game
