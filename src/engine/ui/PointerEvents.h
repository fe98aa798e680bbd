#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/scene/World.h"

namespace engine {

class GameObject;
class Input;
class UiScene;

namespace ui_detail {
class PointerReceivers;
enum class PointerEventKind;
}  // namespace ui_detail

/// Turns the primary pointer of Input into UI events, each frame right after
/// input is sampled: it lays the UI out, finds the topmost pointer target
/// under the pointer (UiScene::Raycast) and delivers, in this order, exit and
/// enter, down (with a potential drag), drag begin and drag, then up, click
/// and drag end, to the receivers of PointerHandlers.h. A press and release
/// in one frame make a click. Gameplay asks IsPointerOverUi / DownConsumed /
/// PressStartedOnUi to ignore input that the UI took.
class PointerEvents : public WorldService {
 public:
  /// Framebuffer pixels a held pointer must move before a drag begins.
  static constexpr float kDefaultDragThreshold = 10.0f;

  explicit PointerEvents(World& world);
  ~PointerEvents() override;
  PointerEvents(const PointerEvents&) = delete;
  PointerEvents& operator=(const PointerEvents&) = delete;

  /// The pointer is over a UI pointer target this frame.
  bool IsPointerOverUi() const { return _overUi; }
  /// This frame's pointer press landed on the UI: gameplay should not take it.
  bool DownConsumed() const { return _downConsumed; }
  /// The press held now, or released this frame, began on the UI.
  bool PressStartedOnUi() const { return _pressOnUi; }
  /// The topmost UI target under the pointer; null over no UI.
  GameObject* HoveredObject() const { return _hovered.Get(); }
  /// The object that took the current press (the nearest receiver of it), if any.
  GameObject* PressedObject() const { return _pressTarget.Get(); }
  /// The object being dragged, if any.
  GameObject* DraggedObject() const { return _dragging ? _dragTarget.Get() : nullptr; }

  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

  /// Runs one frame's pointer handling; the FrameBegin phase calls it.
  void Process();

 private:
  void UpdateHover(GameObject* hit, glm::vec2 position);
  void Press(GameObject* hit, glm::vec2 position);
  void Move(glm::vec2 position);
  void Release(GameObject* hit, glm::vec2 position, bool cancelled);
  void Deliver(GameObject* target, ui_detail::PointerEventKind kind, glm::vec2 position,
               glm::vec2 delta = glm::vec2(0.0f));

  World& _world;
  Input& _input;
  UiScene& _scene;
  World::SystemId _system = 0;
  std::unique_ptr<ui_detail::PointerReceivers> _receivers;
  float _dragThreshold = kDefaultDragThreshold;

  bool _overUi = false;
  Handle<GameObject> _hovered;
  std::vector<Handle<GameObject>> _hoverChain;  // the hit and its ancestors, deepest first
  std::vector<Handle<GameObject>> _nextChain;
  bool _downConsumed = false;
  bool _pressActive = false;
  bool _pressOnUi = false;
  bool _eligibleForClick = false;
  bool _dragging = false;
  glm::vec2 _pressPosition{0.0f};
  glm::vec2 _lastPosition{0.0f};
  Handle<GameObject> _pressTarget;
  Handle<GameObject> _dragTarget;
};

}  // namespace engine
