#include "game/combat/pools/PooledQueue.h"

#include <cassert>
#include <iterator>

#include "game/combat/pools/PooledBehavior.h"

namespace game {

void PooledQueue::Reset(std::size_t capacity) {
  _items.clear();
  _head = 0;
  // Twice: the taken prefix is only dropped once it is as long as the rest.
  _items.reserve(2 * capacity);
}

void PooledQueue::Enqueue(PooledBehavior& item) {
  const auto taken = static_cast<std::ptrdiff_t>(_head);
  if (_head > 0 && _head >= _items.size() - _head) {
    _items.erase(_items.begin(), std::next(_items.begin(), taken));
    _head = 0;
  }
  _items.emplace_back(&item);
}

engine::Handle<PooledBehavior> PooledQueue::Dequeue() {
  assert(!Empty());
  engine::Handle<PooledBehavior> oldest = _items[_head++];
  if (Empty()) {
    _items.clear();
    _head = 0;
  }
  return oldest;
}

}  // namespace game
