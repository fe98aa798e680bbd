#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

/// The components that get FixedUpdate, Update and LateUpdate calls. Only
/// enabled, started components on active objects are on them, and a class
/// that does not override a hook drops off that list after its first call.
class FrameLists {
 public:
  enum List { Fixed = 0, Frame = 1, Late = 2 };

  void Add(Component& component);
  void Remove(Component& component);
  /// Calls the hook of `list` on every member; safe against members being
  /// added or removed by the calls.
  void Call(List list);
  std::size_t Size(List list) const;

  /// Takes `component` off `list` for good (its class does not want it).
  void Unwant(Component& component, List list);

 private:
  void RemoveFrom(Component& component, List list);
  std::vector<Component*> _lists[3];
  bool _holes[3] = {false, false, false};
  int _walking = 0;
};

}  // namespace engine
