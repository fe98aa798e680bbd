#pragma once

#include <limits>

#include <glm/vec2.hpp>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/squad/input/IInputReader.h"

namespace game {

/// Reads the primary pointer while a level is being played: two presses within
/// `_doubleClickTime` seconds of each other run the pause/resume command.
class TouchInputReader : public engine::Component, public IInputReader {
 public:
  static void DeclareFields(engine::FieldList<TouchInputReader>& fields);

  /// Where the pointer was at the last press (or, for a swipe, the last pressed frame).
  glm::vec2 LastPosition() const { return _lastPosition; }

 protected:
  void Update() override;

  float _tapMaxDistance = 0.1f;
  glm::vec2 _lastPosition{0.0f};

 private:
  float _doubleClickTime = 0.2f;
  // Real time, so a pause (time scale 0) does not make every later press a double click.
  double _lastPressTime = -std::numeric_limits<double>::infinity();
};

}  // namespace game
