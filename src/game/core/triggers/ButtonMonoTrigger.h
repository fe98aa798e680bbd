#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "game/core/triggers/MonoTrigger.h"

namespace engine {
class Input;
}

namespace game {

SE_ENUM(ButtonMonoTriggerMode, Up, Down, Hold)

/// Fires in every frame in which a named input button was released (Up),
/// pressed (Down) or is held (Hold), at most once a frame.
class ButtonMonoTrigger final : public MonoTrigger {
 public:
  using Mode = ButtonMonoTriggerMode;

  static void DeclareFields(engine::FieldList<ButtonMonoTrigger>& fields);

  /// Each true only in its own mode, in a frame the input reports that state.
  bool IsButtonUp() const;
  bool IsButtonDown() const;
  bool IsButtonHeld() const;

 protected:
  void Update() override;

 private:
  const engine::Input& TheInput() const;

  std::string _buttonName = "Fire 1";
  Mode _mode = Mode::Up;
};

}  // namespace game
