#pragma once

#include <functional>

namespace game {

/// A pick-up a collector can take once; the completion runs when taking it has finished.
class ITakeable {
 public:
  using Completion = std::function<void(ITakeable&)>;

  virtual ~ITakeable() = default;
  virtual bool CanTook() const = 0;
  virtual void Take(Completion onComplete) = 0;
};

}  // namespace game
