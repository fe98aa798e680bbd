/*
 * Keeps scripted events in one list sorted by frame. The helpers build events and pass them to
 * Add, which places them, and Poll hands over and removes the front of the list that is due.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {

void ScriptedInputSource::Add(long long frame, const InputEvent& event) {
  // Finds the place after all events of the same frame: adding frame 3 to 1, 3, 3, 5 inserts
  // before the 5.
  auto at = std::upper_bound(_pending.begin(), _pending.end(), frame,
                             [](long long f, const Scheduled& s) { return f < s.frame; });
  _pending.insert(at, {frame, event});
}

void ScriptedInputSource::Press(long long frame, glm::vec2 position, int button) {
  Add(frame, {InputEvent::Kind::PointerDown, button, position, KeyCode::None});
}

void ScriptedInputSource::Move(long long frame, glm::vec2 position) {
  Add(frame, {InputEvent::Kind::PointerMove, 0, position, KeyCode::None});
}

void ScriptedInputSource::Release(long long frame, glm::vec2 position, int button) {
  Add(frame, {InputEvent::Kind::PointerUp, button, position, KeyCode::None});
}

void ScriptedInputSource::Drag(long long firstFrame, long long lastFrame, glm::vec2 from, glm::vec2 to) {
  // An empty or reversed span becomes a single move to the end, which also avoids dividing by zero
  // below.
  if (lastFrame <= firstFrame) {
    Move(firstFrame, to);
    return;
  }
  const auto steps = static_cast<float>(lastFrame - firstFrame);
  // Both ends are included: frames 10 to 14 give five moves, at 0, 0.25, 0.5, 0.75 and 1 of the
  // way.
  for (long long frame = firstFrame; frame <= lastFrame; ++frame) {
    Move(frame, glm::mix(from, to, static_cast<float>(frame - firstFrame) / steps));
  }
}

void ScriptedInputSource::KeyDown(long long frame, KeyCode key) {
  Add(frame, {InputEvent::Kind::KeyDown, 0, {}, key});
}

void ScriptedInputSource::KeyUp(long long frame, KeyCode key) { Add(frame, {InputEvent::Kind::KeyUp, 0, {}, key}); }

void ScriptedInputSource::Poll(long long frame, std::vector<InputEvent>& events) {
  // Points at the first event later than this frame, so overdue events are delivered too.
  auto due = std::upper_bound(_pending.begin(), _pending.end(), frame,
                              [](long long f, const Scheduled& s) { return f < s.frame; });
  for (auto it = _pending.begin(); it != due; ++it) events.push_back(it->event);
  _pending.erase(_pending.begin(), due);
}

}  // namespace engine
