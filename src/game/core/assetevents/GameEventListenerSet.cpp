#include "game/core/assetevents/GameEventListenerSet.h"

#include <algorithm>

namespace game {

void GameEventListenerSet::Add(void* listener) {
  if (!Contains(listener)) _listeners.push_back(listener);
}

void GameEventListenerSet::Remove(void* listener) { std::erase(_listeners, listener); }

bool GameEventListenerSet::Contains(const void* listener) const {
  return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

void GameEventListenerSet::ForEach(const std::function<void(void*)>& call) const {
  const std::vector<void*> snapshot = _listeners;
  for (void* listener : snapshot) {
    if (Contains(listener)) call(listener);
  }
}

}  // namespace game
