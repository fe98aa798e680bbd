#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// A bar floating in the world (over a character's head), turned to face the camera each
/// frame so it reads the same from any side. The fill (a child centred on the bar) shrinks
/// towards its left end as the value drops below the maximum; at 0 the background hides too.
class WorldProgressBar final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<WorldProgressBar>& fields);

  /// Takes `maximum` (and shows `current`) only when it differs from the maximum held.
  void SetUp(float maximum, float current);
  /// The fill at `value` / maximum (0 without a maximum).
  void Show(float value);
  float Maximum() const { return _maximum; }
  /// The share of the bar filled, 0..1.
  float Fraction() const { return _fraction; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Handle<engine::GameObject> _fill;
  engine::Handle<engine::GameObject> _background;
  /// The fill's full length along its x axis, in its parent's units.
  float _length = 1.0f;

  float _maximum = 0.0f;
  float _fraction = 1.0f;
  glm::vec3 _fillPosition{0.0f};
  glm::vec3 _fillScale{1.0f};
};

}  // namespace game
