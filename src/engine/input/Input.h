#pragma once

#include <array>
#include <bitset>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/scene/World.h"

namespace engine {

class InputSource;

/// The frame's input: the pointer (mouse buttons; the first finger acts as
/// the primary button), keys, and named buttons. It samples its source at
/// the start of every frame (FrameBegin), so all of a frame sees the same
/// state. "Down" and "Up" are true only in the frame the change happened;
/// a press and release within one frame report both. Positions are
/// framebuffer pixels with the origin at the bottom left.
class Input : public WorldService {
 public:
  static constexpr int kMouseButtons = 3;

  explicit Input(World& world);
  ~Input() override;

  /// Not owned; must outlive its use or be replaced first. Null: no input.
  /// Changing the source lets go of everything held, without Up events.
  void SetSource(InputSource* source);
  InputSource* Source() const { return _source; }

  /// Held now.
  bool GetMouseButton(int button) const;
  /// Pressed this frame.
  bool GetMouseButtonDown(int button) const;
  /// Released this frame.
  bool GetMouseButtonUp(int button) const;
  glm::vec2 PointerPosition() const { return _position; }
  /// How far the pointer moved since the last frame.
  glm::vec2 PointerDelta() const { return _delta; }

  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;

  /// A named button is held while any of its keys or its mouse button is held,
  /// and is down (up) in a frame where any of them went down (up). "Fire 1"
  /// (the primary mouse button or left control) exists from the start.
  /// Redefining a name replaces it.
  void DefineButton(std::string name, std::vector<KeyCode> keys, int mouseButton = -1);
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;

  /// Takes the source's events for the current frame; FrameBegin calls it.
  void Sample();

 private:
  struct Button {
    std::string name;
    std::vector<KeyCode> keys;
    int mouseButton;
  };
  enum class Edge { Held, Down, Up };
  void Apply(const InputEvent& event);
  void LetGo();
  bool Query(std::string_view name, Edge edge) const;
  bool MouseState(int button, Edge edge) const;
  bool KeyState(KeyCode key, Edge edge) const;

  World& _world;
  World::SystemId _system = 0;
  InputSource* _source = nullptr;
  std::vector<InputEvent> _events;
  std::array<bool, kMouseButtons> _mouseHeld{};
  std::array<bool, kMouseButtons> _mouseDown{};
  std::array<bool, kMouseButtons> _mouseUp{};
  glm::vec2 _position{0.0f};
  glm::vec2 _delta{0.0f};
  std::bitset<kKeyCodeCount> _keyHeld;
  std::bitset<kKeyCodeCount> _keyDown;
  std::bitset<kKeyCodeCount> _keyUp;
  std::vector<Button> _buttons;
  mutable std::set<std::string, std::less<>> _reportedUnknown;
};

}  // namespace engine
