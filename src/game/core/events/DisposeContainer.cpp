#include "game/core/events/DisposeContainer.h"

#include <utility>

namespace game {

DisposeContainer::DisposeContainer(std::function<void()> disposeAction)
    : _disposeAction(std::make_shared<std::function<void()>>(std::move(disposeAction))) {}

void DisposeContainer::Invoke() {
  // Cleared before running, so the callback reaching this container again does nothing.
  std::function<void()> action = std::exchange(*_disposeAction, nullptr);
  if (action) action();
}

}  // namespace game
