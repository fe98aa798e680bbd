#pragma once

#include <deque>

#include "game/core/events/DisposeContainer.h"

namespace game {

/// The bus subscriptions of one owner. Destroying it disposes it, so a subscription collected
/// here cannot outlive its owner: forgetting to unsubscribe is impossible, not merely unlikely.
/// Owners that unsubscribe earlier (when disabled) call Dispose themselves.
class EventDisposal {
 public:
  EventDisposal() = default;
  EventDisposal(const EventDisposal&) = delete;
  EventDisposal& operator=(const EventDisposal&) = delete;
  ~EventDisposal();

  void Add(DisposeContainer container);

  /// Runs and drops every container in the order they were added, including containers added
  /// while disposing. Does nothing when empty.
  void Dispose();

 private:
  std::deque<DisposeContainer> _disposeActions;
};

/// Adds `container` to `disposal` and returns it, so a subscription reads as one expression:
/// `AddTo(EventManager::Add(MainEnumEvent::Restart, this, &GameLogic::Restart), _disposal);`
DisposeContainer AddTo(DisposeContainer container, EventDisposal& disposal);

}  // namespace game
