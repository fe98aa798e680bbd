/*
 * Each frame, reads the zone's distance in radii and writes one colour to the sprite. The gradient
 * supplies the whole colour, then the pulse curve overrides its alpha while the squad is outside.
 */
#include "game/cart/ColorByCircleZoneValue.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cart/CirclePlayerZone.h"

namespace game {

SE_CLASS(ColorByCircleZoneValue, engine::Component);

void ColorByCircleZoneValue::DeclareFields(engine::FieldList<ColorByCircleZoneValue>& fields) {
  fields.Add("AlphaPulse", &ColorByCircleZoneValue::AlphaPulse)
      .Add("Color", &ColorByCircleZoneValue::Color)
      .AddRequired("Zone", &ColorByCircleZoneValue::Zone);
}

void ColorByCircleZoneValue::Awake() {
  _renderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!_renderer) spdlog::error("{} has no SpriteRenderer on its object: nothing shows the zone", Describe());
}

void ColorByCircleZoneValue::Update() {
  const CirclePlayerZone* zone = Zone.Get();
  engine::SpriteRenderer* renderer = _renderer.Get();
  if (!zone || !renderer) return;
  // A distance of 1 is the zone's edge, so the edge samples the gradient at 0.5.
  const float distance = zone->NormalDistance();
  // The gradient ends at twice the radius.
  engine::Color color = Color.Evaluate(distance * 0.5f);
  if (distance > 1.0f) {
    // The pulse repeats over the curve's length; a curve holds its end values outside its keys.
    const float length = AlphaPulse.EndTime();
    const auto now = static_cast<float>(world()->time().TimeSinceStart());
    // The curve replaces the gradient's alpha instead of scaling it. With a curve ending at 2 s, a
    // time of 5.5 s samples it at 1.5 s; a zero length skips fmod, which would give NaN.
    color.a = AlphaPulse.Evaluate(length > 0.0f ? std::fmod(now, length) : now);
  }
  renderer->SetColor(color);
}

}  // namespace game
