/*
 * Turns each frame's pointer position and button state into events for UI objects. Process lays
 * out and raycasts first, updates the hover chain, then ends, starts or continues a press through
 * Release, Press and Move. Press chooses the receivers and stores them as handles, which Move and
 * Release use until Release clears them. Events leave through Deliver, which skips a null target,
 * so an absent receiver needs no check at the call.
 */
#include "engine/ui/PointerEvents.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/detail/PointerReceivers.h"

namespace engine {

using ui_detail::PointerEventKind;

namespace {

bool Holds(const std::vector<Handle<GameObject>>& chain, GameObject* object) {
  return std::find(chain.begin(), chain.end(), Handle<GameObject>(object)) != chain.end();
}

}  // namespace

PointerEvents::PointerEvents(World& world)
    : _world(world),
      _input(world.Service<Input>()),
      _scene(world.Service<UiScene>()),
      _receivers(std::make_unique<ui_detail::PointerReceivers>()) {
  // Input was made first, so its sampling runs before this in every frame.
  _system = world.AddSystem(FramePhase::FrameBegin, [this] { Process(); });
}

// The registered callback captures this, so it must not stay behind in the world.
PointerEvents::~PointerEvents() { _world.RemoveSystem(_system); }

void PointerEvents::Deliver(GameObject* target, PointerEventKind kind, glm::vec2 position, glm::vec2 delta) {
  if (!target) return;
  PointerEventData event;
  event.position = position;
  event.delta = delta;
  event.pressPosition = _pressPosition;
  event.hit = _hovered.Get();
  _receivers->Deliver(*target, kind, event);
}

void PointerEvents::Process() {
  _scene.Layout();
  const glm::vec2 position = _input.PointerPosition();
  GameObject* hit = _scene.Raycast(position);
  _downConsumed = false;
  // Reset here and not in Release, so PressStartedOnUi still answers for a press in the frame that
  // releases it.
  if (!_pressActive) _pressOnUi = false;
  UpdateHover(hit, position);

  const bool down = _input.GetMouseButtonDown(0);
  const bool up = _input.GetMouseButtonUp(0);
  const bool held = _input.GetMouseButton(0);
  // The press under way ends with an up, or without one when the source let go.
  if (_pressActive && (up || !held)) {
    // A real release first applies the last movement, which may begin a drag and so rule out the
    // click; a press that ended without an up skips this and does not click.
    if (up) Move(position);
    Release(hit, position, !up);
  }
  if (down) {
    Press(hit, position);
    // Pressed and released within the frame: a tap.
    if (!held) Release(hit, position, false);
  } else if (_pressActive) {
    Move(position);
  }
}

void PointerEvents::UpdateHover(GameObject* hit, glm::vec2 position) {
  _overUi = hit != nullptr;
  _hovered = hit;
  _nextChain.clear();
  for (GameObject* o = hit; o; o = o->Parent()) _nextChain.emplace_back(o);
  // Going from a label to the button that is its parent sends Exit to the label alone, as the
  // button is in both chains.
  for (const Handle<GameObject>& left : _hoverChain) {
    if (GameObject* o = left.Get(); o && !Holds(_nextChain, o)) Deliver(o, PointerEventKind::Exit, position);
  }
  for (const Handle<GameObject>& entered : _nextChain) {
    if (GameObject* o = entered.Get(); o && !Holds(_hoverChain, o)) Deliver(o, PointerEventKind::Enter, position);
  }
  std::swap(_hoverChain, _nextChain);
}

void PointerEvents::Press(GameObject* hit, glm::vec2 position) {
  _receivers->Prune();
  _pressActive = true;
  _pressOnUi = hit != nullptr;
  _downConsumed = hit != nullptr;
  _eligibleForClick = true;
  _dragging = false;
  _pressPosition = position;
  _lastPosition = position;
  _pressTarget = {};
  _dragTarget = {};
  if (!hit) return;
  GameObject* downTarget = _receivers->Target(hit, PointerEventKind::Down);
  Deliver(downTarget, PointerEventKind::Down, position);
  // Without a down receiver the press belongs to what would take the click.
  _pressTarget = downTarget ? downTarget : _receivers->Target(hit, PointerEventKind::Click);
  _dragTarget = _receivers->Target(hit, PointerEventKind::Drag);
  Deliver(_dragTarget.Get(), PointerEventKind::PotentialDrag, position);
}

void PointerEvents::Move(glm::vec2 position) {
  const glm::vec2 delta = position - _lastPosition;
  _lastPosition = position;
  if (delta == glm::vec2(0.0f)) return;
  GameObject* drag = _dragTarget.Get();
  if (!drag) return;
  if (!_dragging) {
    const bool threshold = _receivers->UsesDragThreshold(*drag);
    // The distance is taken from where the press began, so slow movements add up: with a threshold
    // of 10, an offset of 6, 8 has length 10 and starts the drag.
    if (threshold && glm::length(position - _pressPosition) < _dragThreshold) return;
    _dragging = true;
    Deliver(drag, PointerEventKind::BeginDrag, position);
    // The drag takes the press over: the pressed object lets go and no click follows.
    if (GameObject* pressed = _pressTarget.Get(); pressed != drag) {
      Deliver(pressed, PointerEventKind::Up, position);
      _pressTarget = {};
      _eligibleForClick = false;
    }
  }
  Deliver(drag, PointerEventKind::Drag, position, delta);
}

void PointerEvents::Release(GameObject* hit, glm::vec2 position, bool cancelled) {
  GameObject* pressed = _pressTarget.Get();
  Deliver(pressed, PointerEventKind::Up, position);
  // The click receiver is looked up again at the release point, so letting go elsewhere gives Up
  // without Click, while a child whose clicks go to the pressed object still counts.
  if (!cancelled && _eligibleForClick && pressed && _receivers->Target(hit, PointerEventKind::Click) == pressed) {
    Deliver(pressed, PointerEventKind::Click, position);
  }
  if (_dragging) Deliver(_dragTarget.Get(), PointerEventKind::EndDrag, position);
  _pressActive = false;
  _dragging = false;
  _eligibleForClick = false;
  _pressTarget = {};
  _dragTarget = {};
}

}  // namespace engine
