/*
 * Keeps the per-frame call lists and walks them. Each component stores its own slot per list, so
 * removal needs no search: it leaves a null hole, and Call closes the holes once no walk is
 * running. That keeps indices steady while hooks add or remove members.
 */
#include "engine/scene/FrameLists.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/scene/Component.h"

namespace engine {

void FrameLists::Add(Component& component) {
  for (int list = 0; list < 3; ++list) {
    // Skipping lists it is already on makes a repeated Add harmless; bit n of the hooks stands for
    // list n.
    if (component._listSlot[list] >= 0 || !(component._frameHooks & (1u << list))) continue;
    component._listSlot[list] = static_cast<int>(_lists[list].size());
    _lists[list].push_back(&component);
  }
}

void FrameLists::Remove(Component& component) {
  for (int list = 0; list < 3; ++list) RemoveFrom(component, static_cast<List>(list));
}

void FrameLists::RemoveFrom(Component& component, List list) {
  int slot = component._listSlot[list];
  if (slot < 0) return;
  // Erasing here would shift later members under a running walk and make their stored slots wrong.
  _lists[list][static_cast<std::size_t>(slot)] = nullptr;
  _holes[list] = true;
  component._listSlot[list] = -1;
}

void FrameLists::Call(List list) {
  auto& members = _lists[list];
  const unsigned walk = ++_walks[list];
  ++_walking;
  // Re-read the size each step: members added by a call join this walk, but
  // are skipped until their Start has run. One that left and came back
  // meanwhile sits further on, and was called already.
  for (std::size_t i = 0; i < members.size(); ++i) {
    Component* c = members[i];
    if (!c || !c->_started || c->_calledInWalk[list] == walk) continue;
    c->_calledInWalk[list] = walk;
    switch (list) {
      case Fixed: Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); }); break;
      case Frame: Guarded(c, "Update", [c] { c->Update(); }); break;
      case Late: Guarded(c, "LateUpdate", [c] { c->LateUpdate(); }); break;
    }
  }
  --_walking;
  // Hooks may start another walk, so only the outermost one compacts, and it does so for all three
  // lists. [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
  if (_walking == 0) {
    for (int l = 0; l < 3; ++l) {
      if (!_holes[l]) continue;
      auto& v = _lists[l];
      v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
      for (std::size_t i = 0; i < v.size(); ++i) v[i]->_listSlot[l] = static_cast<int>(i);
      _holes[l] = false;
    }
  }
}

// Holes may remain until the next walk ends, so they are not counted.
std::size_t FrameLists::Size(List list) const {
  return static_cast<std::size_t>(std::count_if(_lists[list].begin(), _lists[list].end(),
                                                [](Component* c) { return c != nullptr; }));
}

}  // namespace engine
