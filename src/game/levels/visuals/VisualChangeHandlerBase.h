#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/Notification.h"
#include "game/levels/visuals/UnlockableVisualData.h"
#include "game/persistence/SaveSystem.h"

namespace game {

/// Base of a component that lets the player pick one of a set of unlockable visuals (a
/// background, a frame), the pick saved under "Selected_Visual_ID". A derived class fills
/// Visuals and calls SetSelected or Unlock.
template <std::derived_from<UnlockableVisualData> T>
class VisualChangeHandlerBase : public engine::Component {
 public:
  static constexpr const char* Key = "Selected_Visual_ID";

  /// After each choice, with the visual chosen.
  const Notification<T*> SelectedChanged;

  const std::vector<engine::Handle<T>>& AvailableVisuals() const { return _availableVisuals; }
  T* Selected() const { return _selected.Get(); }

  /// The saved pick; the first unlocked visual's ID while none is saved.
  std::string SelectedID() const {
    std::string first;
    for (const auto& visual : Visuals) {
      if (visual && !visual->IsLocked()) {
        first = visual->ID();
        break;
      }
    }
    return SaveSystem::Load<std::string>(Key, first);
  }
  void SetSelectedID(const std::string& id) { SaveSystem::Save<std::string>(Key, id); }

  void UpdateAvailableVisuals() {
    _availableVisuals.clear();
    for (const auto& visual : Visuals) {
      if (visual && !visual->IsLocked()) _availableVisuals.push_back(visual);
    }
  }

  /// Chooses `visual` unless it is locked.
  void SetSelected(T* visual) {
    if (visual && !visual->IsLocked()) SetVisualInternal(visual->ID(), true);
  }

  /// Opens `visual` for good and chooses it; `onLocked` runs if it still reads as locked
  /// after that (its flag could not be saved).
  void Unlock(T* visual, const std::function<void()>& onLocked = {}) {
    if (!visual) return;
    visual->SetLocked(false);
    SetVisualInternal(visual->ID(), true);
    if (onLocked && visual->IsLocked()) onLocked();
  }

 protected:
  std::vector<engine::Handle<T>> Visuals;

  void SetVisualInternal(const std::string& id, bool useCallbacks) {
    if (Visuals.empty()) return;
    SetSelectedID(id);
    _selected = nullptr;
    for (const auto& visual : Visuals) {
      if (visual && visual->ID() == id) {
        _selected = visual;
        break;
      }
    }
    UpdateAvailableVisuals();
    if (useCallbacks) SelectedChanged.Invoke(_selected.Get());
  }

 private:
  std::vector<engine::Handle<T>> _availableVisuals;
  engine::Handle<T> _selected;
};

}  // namespace game
