#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class PooledBehavior;

/// The idle instances of a pool, oldest first, over one buffer that is
/// compacted now and then: taking and returning in turn never allocates
/// once the buffer has room for twice the idle count (std::deque would
/// allocate a block every few dozen turns).
class PooledQueue {
 public:
  /// Empties the queue and makes room for `capacity` idle instances.
  void Reset(std::size_t capacity);
  void Enqueue(PooledBehavior& item);
  /// The oldest entry; the queue must not be empty. The instance may be gone
  /// (destroyed while idle).
  engine::Handle<PooledBehavior> Dequeue();
  bool Empty() const { return _head == _items.size(); }
  /// Oldest first; entries may be gone.
  std::span<const engine::Handle<PooledBehavior>> Items() const {
    return std::span<const engine::Handle<PooledBehavior>>(_items).subspan(_head);
  }

 private:
  std::vector<engine::Handle<PooledBehavior>> _items;
  std::size_t _head = 0;  // entries before it were taken
};

}  // namespace game
