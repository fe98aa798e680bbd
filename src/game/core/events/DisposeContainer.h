#pragma once

#include <functional>
#include <memory>

namespace game {

/// A token that undoes one subscription. Copies share the callback, so once any copy has run
/// it, no copy runs it again: an owner may keep a token that its EventDisposal also holds.
class DisposeContainer {
 public:
  explicit DisposeContainer(std::function<void()> disposeAction);

  /// Runs the callback if it is still set and clears it, so a second Invoke does nothing.
  void Invoke();

 private:
  std::shared_ptr<std::function<void()>> _disposeAction;
};

}  // namespace game
