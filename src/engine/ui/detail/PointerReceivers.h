#pragma once

#include <unordered_map>
#include <vector>

namespace engine {
class Component;
class DragHandler;
class GameObject;
class PointerClickHandler;
class PointerDownHandler;
class PointerEnterHandler;
class PointerExitHandler;
class PointerUpHandler;
struct PointerEventData;
}  // namespace engine

namespace engine::ui_detail {

enum class PointerEventKind { Down, Up, Click, Enter, Exit, PotentialDrag, BeginDrag, Drag, EndDrag };

// One component's receiver interfaces, null for those it lacks.
struct PointerReceiver {
  Component* component;
  PointerDownHandler* down;
  PointerUpHandler* up;
  PointerClickHandler* click;
  PointerEnterHandler* enter;
  PointerExitHandler* exit;
  DragHandler* drag;

  bool Takes(PointerEventKind kind) const;
};

// The pointer receivers among each object's components, found once and
// looked for again only when that object's components changed (told by
// their ids), so events on a steady UI cost no search.
class PointerReceivers {
 public:
  // `object` or its nearest ancestor with an enabled receiver of `kind`; null when none has one.
  GameObject* Target(GameObject* object, PointerEventKind kind);
  bool Has(GameObject& object, PointerEventKind kind);
  // Whether the drag receivers of `object` want the drag threshold (any of them does).
  bool UsesDragThreshold(GameObject& object);
  // Calls every enabled receiver of `kind` on `object`, each guarded.
  void Deliver(GameObject& object, PointerEventKind kind, const PointerEventData& event);
  // Forgets objects that no longer exist.
  void Prune();

 private:
  struct Entry {
    unsigned long long componentsStamp = 0;
    std::vector<PointerReceiver> receivers;
  };

  // The object's receivers, refreshed when its components changed.
  const std::vector<PointerReceiver>& Of(GameObject& object);

  std::unordered_map<int, Entry> _entries;
};

}  // namespace engine::ui_detail
