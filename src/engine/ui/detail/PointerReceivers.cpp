/*
 * Finds the components of an object that handle pointer events and calls them. Of keeps the
 * results of the dynamic casts per object id and rebuilds them when the object's components stamp
 * differs; Has, UsesDragThreshold and Deliver read that list, and Target climbs the parents with
 * Has. Takes is the gate in front of Call: it checks that the component is active and that the
 * matching interface pointer is set, which Call then dereferences without a check of its own.
 */
#include "engine/ui/detail/PointerReceivers.h"

#include "engine/core/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui_detail {
namespace {

const char* HookName(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::Down: return "OnPointerDown";
    case PointerEventKind::Up: return "OnPointerUp";
    case PointerEventKind::Click: return "OnPointerClick";
    case PointerEventKind::Enter: return "OnPointerEnter";
    case PointerEventKind::Exit: return "OnPointerExit";
    case PointerEventKind::PotentialDrag: return "OnPotentialDrag";
    case PointerEventKind::BeginDrag: return "OnBeginDrag";
    case PointerEventKind::Drag: return "OnDrag";
    case PointerEventKind::EndDrag: return "OnEndDrag";
  }
  return "pointer event";
}

void Call(const PointerReceiver& r, PointerEventKind kind, const PointerEventData& event) {
  switch (kind) {
    case PointerEventKind::Down: r.down->OnPointerDown(event); break;
    case PointerEventKind::Up: r.up->OnPointerUp(event); break;
    case PointerEventKind::Click: r.click->OnPointerClick(event); break;
    case PointerEventKind::Enter: r.enter->OnPointerEnter(event); break;
    case PointerEventKind::Exit: r.exit->OnPointerExit(event); break;
    case PointerEventKind::PotentialDrag: r.drag->OnPotentialDrag(event); break;
    case PointerEventKind::BeginDrag: r.drag->OnBeginDrag(event); break;
    case PointerEventKind::Drag: r.drag->OnDrag(event); break;
    case PointerEventKind::EndDrag: r.drag->OnEndDrag(event); break;
  }
}

}  // namespace

// The enabled state is asked for at each call and not stored in the receiver, so a component that
// is switched off stops taking events while its cached entry stays as it is.
bool PointerReceiver::Takes(PointerEventKind kind) const {
  if (!component->IsActiveAndEnabled()) return false;
  switch (kind) {
    case PointerEventKind::Down: return down != nullptr;
    case PointerEventKind::Up: return up != nullptr;
    case PointerEventKind::Click: return click != nullptr;
    case PointerEventKind::Enter: return enter != nullptr;
    case PointerEventKind::Exit: return exit != nullptr;
    case PointerEventKind::PotentialDrag:
    case PointerEventKind::BeginDrag:
    case PointerEventKind::Drag:
    case PointerEventKind::EndDrag: return drag != nullptr;
  }
  return false;
}

const std::vector<PointerReceiver>& PointerReceivers::Of(GameObject& object) {
  // The first lookup of an object inserts an entry with stamp 0 and no receivers. The reference
  // stays valid when other objects are added, because unordered_map does not move its elements.
  Entry& entry = _entries[object.InstanceId()];
  if (object.ComponentsStamp() != entry.componentsStamp) {
    entry.componentsStamp = object.ComponentsStamp();
    entry.receivers.clear();
    for (const auto& owned : object.Components()) {
      Component* c = owned.get();
      PointerReceiver r{c,
                        dynamic_cast<PointerDownHandler*>(c),
                        dynamic_cast<PointerUpHandler*>(c),
                        dynamic_cast<PointerClickHandler*>(c),
                        dynamic_cast<PointerEnterHandler*>(c),
                        dynamic_cast<PointerExitHandler*>(c),
                        dynamic_cast<DragHandler*>(c)};
      // An object without handlers keeps an empty list, so later questions about it need no casts
      // until its stamp changes.
      if (r.down || r.up || r.click || r.enter || r.exit || r.drag) entry.receivers.push_back(r);
    }
  }
  return entry.receivers;
}

bool PointerReceivers::Has(GameObject& object, PointerEventKind kind) {
  for (const PointerReceiver& r : Of(object)) {
    if (r.Takes(kind)) return true;
  }
  return false;
}

// An object whose handlers are all disabled is passed over like one without handlers, and the
// event goes on to an ancestor.
GameObject* PointerReceivers::Target(GameObject* object, PointerEventKind kind) {
  for (; object; object = object->Parent()) {
    if (Has(*object, kind)) return object;
  }
  return nullptr;
}

bool PointerReceivers::UsesDragThreshold(GameObject& object) {
  for (const PointerReceiver& r : Of(object)) {
    if (r.Takes(PointerEventKind::Drag) && r.drag->UsesDragThreshold()) return true;
  }
  return false;
}

void PointerReceivers::Deliver(GameObject& object, PointerEventKind kind, const PointerEventData& event) {
  // Looked up again each round: a receiver may add components, which refreshes the entry.
  for (std::size_t i = 0; i < Of(object).size(); ++i) {
    // Copied, not referenced: the handler may add components, and a nested Of would then rebuild
    // the vector while this receiver is still in use.
    const PointerReceiver r = Of(object)[i];
    if (r.Takes(kind)) Guarded(r.component, HookName(kind), [&] { Call(r, kind, event); });
  }
}

// Entries are keyed by id and do not follow the lifetime of their objects, so those of destroyed
// objects stay in the map until this runs.
void PointerReceivers::Prune() {
  std::erase_if(_entries, [](const auto& entry) { return Object::FindById(entry.first) == nullptr; });
}

}  // namespace engine::ui_detail
