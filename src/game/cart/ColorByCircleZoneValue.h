#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/content/Fields.h"
#include "engine/content/Gradient.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CirclePlayerZone;

/// Tints the sprite on its object by how far the squad is from a circle zone: Color over
/// twice the radius, and while the squad is outside, an alpha pulsing along AlphaPulse.
class ColorByCircleZoneValue final : public engine::Component {
 public:
  engine::AnimationCurve AlphaPulse;
  engine::Gradient Color;
  engine::Handle<CirclePlayerZone> Zone;

  static void DeclareFields(engine::FieldList<ColorByCircleZoneValue>& fields);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Handle<engine::SpriteRenderer> _renderer;
};

}  // namespace game
