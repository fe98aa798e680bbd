/*
 * Evaluates a keyframed value at a given time. Evaluate holds the end values outside the keys, and
 * between them finds the surrounding pair and blends it either linearly or with a cubic whose
 * slopes come from Tangent. Both rely on the keys being in ascending time order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

void Keyframe::DeclareFields(FieldList<Keyframe>& fields) {
  fields.Add("time", &Keyframe::time).Add("value", &Keyframe::value);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation) {
  // A stable sort keeps keys of equal time in the given order, so two of them can form a jump from
  // the first value to the second.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The end checks above leave a time before the last key, so the search stops there at the
  // latest.
  std::size_t next = 1;
  while (_keys[next].time < time) ++next;
  const Keyframe& a = _keys[next - 1];
  const Keyframe& b = _keys[next];
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  float t = (time - a.time) / span;
  // Keys (0, 0) and (2, 10) at time 0.5 give t = 0.25 and the value 2.5; Smooth gives 1.5625, as
  // both ends are flat.
  if (_interpolation == CurveInterpolation::Linear) return a.value + (b.value - a.value) * t;
  // Cubic Hermite; tangents are per second, so they scale with the span.
  float t2 = t * t;
  float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * Tangent(next - 1) +
         (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * Tangent(next);
}

float AnimationCurve::EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

float AnimationCurve::Tangent(std::size_t index) const {
  // The first and last keys get a zero slope, which makes a smooth curve ease out of and into its
  // ends.
  if (index == 0 || index + 1 >= _keys.size()) return 0.0f;
  const Keyframe& before = _keys[index - 1];
  const Keyframe& after = _keys[index + 1];
  // Inner keys take the slope between their neighbours, whatever their own value: neighbours (0,
  // 0) and (2, 4) give 2 per second.
  float span = after.time - before.time;
  return span > 0.0f ? (after.value - before.value) / span : 0.0f;
}

void AnimationCurve::DeclareFields(FieldList<AnimationCurve>& fields) {
  fields.Add("keys", &AnimationCurve::_keys).Add("interpolation", &AnimationCurve::_interpolation);
}

}  // namespace engine
