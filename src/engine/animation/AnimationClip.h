#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/core/Enum.h"

namespace engine {

/// What a clip channel moves: the local position (metres), the local
/// rotation (Euler degrees) or the local scale (a UI element's only
/// placement) of its part, as an offset from the rest pose.
SE_ENUM(ClipProperty, Position, Rotation, Scale)
/// The channel's motion over the clip: a sine wave, the hops of |sine|, or a curve.
SE_ENUM(ClipShape, Sine, Bounce, Curve)

/// One moving part of a clip: offset = amplitude x shape(normalized time).
struct ClipChannel {
  std::string part;  // name of a descendant of the animated object; empty: the object itself
  ClipProperty property = ClipProperty::Rotation;
  glm::vec3 amplitude{0.0f};
  ClipShape shape = ClipShape::Sine;
  float cycles = 1.0f;  // waves per clip length; whole numbers loop seamlessly
  float phase = 0.0f;   // in cycles: 0.5 swings the opposite way
  AnimationCurve curve;  // for Curve: the factor over normalized time 0..1

  /// The factor amplitude is scaled by at `normalizedTime` (0..1).
  float Factor(float normalizedTime) const;

  static void DeclareFields(FieldList<ClipChannel>& fields);
};

/// A named moment of a clip, delivered to the animated object as it passes.
struct ClipEvent {
  std::string name;
  float time = 0.0f;  // normalized, 0..1

  static void DeclareFields(FieldList<ClipEvent>& fields);
};

/// A procedural animation: parts of an object moved from their rest pose by
/// waves and curves, tuned by their amplitudes, cycles and the clip length.
class AnimationClip : public Asset {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop);

  /// Seconds of one play.
  float Length() const { return _length; }
  bool Loops() const { return _loop; }
  const std::vector<ClipChannel>& Channels() const { return _channels; }
  const std::vector<ClipEvent>& Events() const { return _events; }

  AnimationClip& Add(ClipChannel channel);
  AnimationClip& AddEvent(std::string name, float normalizedTime);

  static void DeclareFields(FieldList<AnimationClip>& fields);

 private:
  float _length = 1.0f;
  bool _loop = true;
  std::vector<ClipChannel> _channels;
  std::vector<ClipEvent> _events;
};

}  // namespace engine
