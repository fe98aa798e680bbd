#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

/// The components that get FixedUpdate, Update and LateUpdate calls. Only
/// enabled components on active objects are on them, and only on the lists of
/// hooks their class overrides; a member is called once it has started.
class FrameLists {
 public:
  enum List { Fixed = 0, Frame = 1, Late = 2 };

  void Add(Component& component);
  void Remove(Component& component);
  /// Calls the hook of `list` on every member; safe against members being
  /// added or removed by the calls.
  void Call(List list);
  std::size_t Size(List list) const;

 private:
  void RemoveFrom(Component& component, List list);
  std::vector<Component*> _lists[3];
  bool _holes[3] = {false, false, false};
  unsigned _walks[3] = {0, 0, 0};
  int _walking = 0;
};

}  // namespace engine
