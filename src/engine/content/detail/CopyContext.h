#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Object;

/// What a template copy maps: each object and component of the source tree to
/// its copy, so that references inside the tree land inside the copy.
class CopyContext {
 public:
  explicit CopyContext(std::size_t expected) { _copies.reserve(expected); }

  void Map(const Object& source, Object& copy) { _copies.emplace_back(&source, &copy); }
  /// Call once every pair is mapped, before the first Remap.
  void Seal() { std::sort(_copies.begin(), _copies.end()); }

  /// The copy of `source`, or `source` itself when it is outside the copied
  /// tree (references are stored without const, so it goes back as it was).
  template <class T>
  T* Remap(const T* source) const {
    const Object* key = source;
    auto it = std::lower_bound(_copies.begin(), _copies.end(), key,
                               [](const Pair& pair, const Object* k) { return pair.first < k; });
    return it != _copies.end() && it->first == key ? static_cast<T*>(it->second) : const_cast<T*>(source);
  }

 private:
  // A sorted vector: a copy maps a few dozen pointers, and this allocates once.
  using Pair = std::pair<const Object*, Object*>;
  std::vector<Pair> _copies;
};

}  // namespace engine
