#include "engine/content/Gradient.h"

namespace engine {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void GradientKey::DeclareFields(FieldList<GradientKey>& fields) {
  fields.Add("time", &GradientKey::time).Add("color", &GradientKey::color);
}

void Gradient::DeclareFields(FieldList<Gradient>& fields) { fields.Add("keys", &Gradient::_keys); }

Color Gradient::Evaluate(float time) const {
  // One pass for the keys on either side, so authored keys need no sorting and
  // evaluating every frame allocates nothing.
  const GradientKey* before = nullptr;
  const GradientKey* after = nullptr;
  const GradientKey* first = nullptr;
  const GradientKey* last = nullptr;
  for (const GradientKey& key : _keys) {
    if (!first || key.time < first->time) first = &key;
    if (!last || key.time > last->time) last = &key;
    if (key.time <= time && (!before || key.time > before->time)) before = &key;
    if (key.time >= time && (!after || key.time < after->time)) after = &key;
  }
  if (!first) return Color{};
  if (!before) return after ? after->color : first->color;  // before the first key, or NaN
  if (!after) return last->color;
  const float span = after->time - before->time;
  return span > 0.0f ? Mix(before->color, after->color, (time - before->time) / span) : before->color;
}

}  // namespace engine
