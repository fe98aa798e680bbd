#pragma once

#include <glm/vec2.hpp>

#include "engine/content/Fields.h"
#include "game/squad/InputProviderBase.h"

namespace game {

/// The squad's steering: while a finger is down anywhere on the screen, the drag stick's
/// direction times the configured sensitivity, per axis times `_directions` (-1 inverts an
/// axis, 0 blocks it). Value() is what the squad's movement reads each frame as its
/// ground-plane velocity in stick units (x: world +X, y: world +Z).
class TorsionInputProvider final : public InputProviderBase<glm::vec2> {
 public:
  static void DeclareFields(engine::FieldList<TorsionInputProvider>& fields);

 protected:
  void Update() override;
  void OnPonterDown() override { _isPointerDown = true; }
  void UpdateValue() override;

 private:
  glm::vec2 _directions{1.0f, 1.0f};
};

}  // namespace game
