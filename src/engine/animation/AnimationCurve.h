#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"

namespace engine {

SE_ENUM(CurveInterpolation, Linear, Smooth)

/// One point of an animation curve.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;

  static void DeclareFields(FieldList<Keyframe>& fields);
};

/// A value over time given by keyframes in time order: straight lines between
/// them (Linear), or a curve through them that is flat at both ends (Smooth).
/// Before the first key and after the last the end values hold.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Sorts `keys` by time.
  explicit AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Smooth);

  float Evaluate(float time) const;
  /// The time of the last key; 0 without keys.
  float EndTime() const;
  bool Empty() const { return _keys.empty(); }

  static void DeclareFields(FieldList<AnimationCurve>& fields);

 private:
  float Tangent(std::size_t index) const;

  std::vector<Keyframe> _keys;
  CurveInterpolation _interpolation = CurveInterpolation::Smooth;
};

}  // namespace engine
