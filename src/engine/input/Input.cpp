/*
 * Turns the source's event list into per-frame state that game code can query. At FrameBegin,
 * Sample clears last frame's edges, polls the source and applies each event in order, updating the
 * held flags and the down and up flags together. The public getters read those flags through
 * MouseState and KeyState, and named buttons combine the two through Query.
 */
#include "engine/input/Input.h"

#include <spdlog/spdlog.h>

#include "engine/input/InputSource.h"

namespace engine {

Input::Input(World& world) : _world(world) {
  _buttons.push_back({"Fire 1", {KeyCode::LeftControl}, 0});
  _system = world.AddSystem(FramePhase::FrameBegin, [this] { Sample(); });
}

// The system's callback captures this, so it must not outlive the service.
Input::~Input() { _world.RemoveSystem(_system); }

void Input::SetSource(InputSource* source) {
  // Setting the same source again keeps what is held.
  if (source == _source) return;
  _source = source;
  LetGo();
}

// Clears the held flags directly, so no Up edge is reported. The pointer position stays, and later
// releases of what was held are ignored by Apply.
void Input::LetGo() {
  _mouseHeld = {};
  _mouseDown = {};
  _mouseUp = {};
  _keyHeld.reset();
  _keyDown.reset();
  _keyUp.reset();
  _delta = {};
}

void Input::Sample() {
  _mouseDown = {};
  _mouseUp = {};
  _keyDown.reset();
  _keyUp.reset();
  // The delta is the net movement over all of the frame's events: moves of +5 and -5 give 0.
  // Without a source it is zero.
  const glm::vec2 before = _position;
  if (_source) {
    _events.clear();
    _source->Poll(_world.time().FrameCount(), _events);
    for (const InputEvent& event : _events) Apply(event);
  }
  _delta = _position - before;
}

void Input::Apply(const InputEvent& event) {
  // An event with an unknown button still moves the pointer. Index 0 is then only a placeholder,
  // as each use checks validButton first.
  const bool validButton = event.button >= 0 && event.button < kMouseButtons;
  const auto button = static_cast<std::size_t>(validButton ? event.button : 0);
  const auto key = static_cast<std::size_t>(event.key);
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      _position = event.position;
      // A repeated press while held raises no second Down. Press and release in one frame leave
      // held false with both Down and Up set.
      if (validButton && !_mouseHeld[button]) _mouseHeld[button] = _mouseDown[button] = true;
      break;
    case InputEvent::Kind::PointerMove:
      _position = event.position;
      break;
    case InputEvent::Kind::PointerUp:
      _position = event.position;
      if (validButton && _mouseHeld[button]) {
        _mouseHeld[button] = false;
        _mouseUp[button] = true;
      }
      break;
    case InputEvent::Kind::KeyDown:
      if (event.key != KeyCode::None && !_keyHeld[key]) {
        _keyHeld[key] = true;
        _keyDown[key] = true;
      }
      break;
    case InputEvent::Kind::KeyUp:
      // A release counts only if the press was seen, so Up never comes without an earlier Down.
      if (event.key != KeyCode::None && _keyHeld[key]) {
        _keyHeld[key] = false;
        _keyUp[key] = true;
      }
      break;
  }
}

bool Input::MouseState(int button, Edge edge) const {
  // Also covers -1, the default in DefineButton, which makes a button with keys only.
  if (button < 0 || button >= kMouseButtons) return false;
  const auto b = static_cast<std::size_t>(button);
  switch (edge) {
    case Edge::Held: return _mouseHeld[b];
    case Edge::Down: return _mouseDown[b];
    case Edge::Up: return _mouseUp[b];
  }
  return false;
}

bool Input::KeyState(KeyCode key, Edge edge) const {
  const auto k = static_cast<std::size_t>(key);
  if (k >= _keyHeld.size()) return false;
  switch (edge) {
    case Edge::Held: return _keyHeld[k];
    case Edge::Down: return _keyDown[k];
    case Edge::Up: return _keyUp[k];
  }
  return false;
}

bool Input::GetMouseButton(int button) const { return MouseState(button, Edge::Held); }
bool Input::GetMouseButtonDown(int button) const { return MouseState(button, Edge::Down); }
bool Input::GetMouseButtonUp(int button) const { return MouseState(button, Edge::Up); }
bool Input::GetKey(KeyCode key) const { return KeyState(key, Edge::Held); }
bool Input::GetKeyDown(KeyCode key) const { return KeyState(key, Edge::Down); }
bool Input::GetKeyUp(KeyCode key) const { return KeyState(key, Edge::Up); }

void Input::DefineButton(std::string name, std::vector<KeyCode> keys, int mouseButton) {
  // Replacing in place keeps names unique, which lets Query stop at the first match.
  for (Button& button : _buttons) {
    if (button.name == name) {
      button.keys = std::move(keys);
      button.mouseButton = mouseButton;
      return;
    }
  }
  _buttons.push_back({std::move(name), std::move(keys), mouseButton});
}

bool Input::Query(std::string_view name, Edge edge) const {
  for (const Button& button : _buttons) {
    if (button.name != name) continue;
    bool state = MouseState(button.mouseButton, edge);
    // Edges are combined per key: with two bound keys held, letting go of one reports Up while the
    // button still reads as held.
    for (KeyCode key : button.keys) state = state || KeyState(key, edge);
    return state;
  }
  // The set remembers reported names, so asking for an undefined button every frame logs one
  // error.
  if (_reportedUnknown.insert(std::string(name)).second) {
    spdlog::error("Input button '{}' is not defined", name);
  }
  return false;
}

bool Input::GetButton(std::string_view name) const { return Query(name, Edge::Held); }
bool Input::GetButtonDown(std::string_view name) const { return Query(name, Edge::Down); }
bool Input::GetButtonUp(std::string_view name) const { return Query(name, Edge::Up); }

}  // namespace engine
