#include "game/core/events/EventDisposal.h"

#include <utility>

namespace game {

EventDisposal::~EventDisposal() { Dispose(); }

void EventDisposal::Add(DisposeContainer container) {
  _disposeActions.push_back(std::move(container));
}

void EventDisposal::Dispose() {
  while (!_disposeActions.empty()) {
    // Taken off the list before it runs, so a container that adds to this disposal is safe.
    DisposeContainer container = std::move(_disposeActions.front());
    _disposeActions.pop_front();
    container.Invoke();
  }
}

DisposeContainer AddTo(DisposeContainer container, EventDisposal& disposal) {
  disposal.Add(container);
  return container;
}

}  // namespace game
