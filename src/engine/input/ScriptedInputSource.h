#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

/// Input written down ahead: each event is delivered in the frame it names
/// (the world's frame count, 1 in the first frame), or at the next poll if
/// that frame has passed. Events of one frame keep the order they were added.
/// Tests and the headless bot play through it the way a finger would.
class ScriptedInputSource final : public InputSource {
 public:
  void Add(long long frame, const InputEvent& event);

  void Press(long long frame, glm::vec2 position, int button = 0);
  void Move(long long frame, glm::vec2 position);
  void Release(long long frame, glm::vec2 position, int button = 0);
  /// Moves the pointer in equal steps from `from` (in `firstFrame`) to `to`
  /// (in `lastFrame`), one move per frame.
  void Drag(long long firstFrame, long long lastFrame, glm::vec2 from, glm::vec2 to);
  void KeyDown(long long frame, KeyCode key);
  void KeyUp(long long frame, KeyCode key);

  /// True once every event was delivered.
  bool Finished() const { return _pending.empty(); }

  void Poll(long long frame, std::vector<InputEvent>& events) override;

 private:
  struct Scheduled {
    long long frame;
    InputEvent event;
  };
  std::vector<Scheduled> _pending;  // by frame, then by order of adding
};

}  // namespace engine
