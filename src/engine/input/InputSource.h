#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

/// Where input comes from: a window, or a script that tests and headless
/// runs feed. The Input service asks it once per frame.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Appends, in order, the events that happened up to frame `frame` (the
  /// world's frame count) and were not reported yet.
  virtual void Poll(long long frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
