/*
 * Holds an amount in memory, filled from StartCount on first read, and reports each change as a
 * difference.
 */
#include "game/economy/RuntimeCurrency.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(RuntimeCurrency, Currency);

int RuntimeCurrency::Count() const {
  if (!_count) _count = StartCount();
  return *_count;
}

void RuntimeCurrency::SetCount(int value) {
  const int old = Count();
  _count = value;
  InvokeCountChangeEvent(value - old);
}

}  // namespace game
