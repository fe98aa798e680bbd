/*
 * Holds the data of a procedural clip and computes the factor of each channel. A clip is only a
 * description: the Animator keeps the playing time, asks Factor for a value at a normalized time,
 * scales the channel's amplitude by it and delivers the events.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>
#include <numbers>

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(AnimationClip, Asset);

float ClipChannel::Factor(float normalizedTime) const {
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  // Two cycles with phase 0.25 give a wave of 1.25 at time 0.5, where the sine shape reaches 1.
  float wave = cycles * normalizedTime + phase;
  switch (shape) {
    case ClipShape::Sine: return std::sin(kTwoPi * wave);
    // Half the sine's angle, as the absolute value repeats twice as often; this keeps one hop per
    // cycle.
    case ClipShape::Bounce: return std::abs(std::sin(std::numbers::pi_v<float> * wave));
    // A curve reads the plain normalized time, so cycles and phase have no effect on it.
    case ClipShape::Curve: return curve.Evaluate(normalizedTime);
  }
  return 0.0f;
}

void ClipChannel::DeclareFields(FieldList<ClipChannel>& fields) {
  fields.Add("part", &ClipChannel::part)
      .Add("property", &ClipChannel::property)
      .Add("amplitude", &ClipChannel::amplitude)
      .Add("shape", &ClipChannel::shape)
      .Add("cycles", &ClipChannel::cycles)
      .Add("phase", &ClipChannel::phase)
      .Add("curve", &ClipChannel::curve);
}

void ClipEvent::DeclareFields(FieldList<ClipEvent>& fields) {
  fields.Add("name", &ClipEvent::name).Add("time", &ClipEvent::time);
}

AnimationClip::AnimationClip(std::string name, float length, bool loop) : _length(length), _loop(loop) {
  SetName(std::move(name));
}

AnimationClip& AnimationClip::Add(ClipChannel channel) {
  _channels.push_back(std::move(channel));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(std::string name, float normalizedTime) {
  // Events keep the order they were added in, and the Animator goes through them in that order
  // within one play, not sorted by time.
  _events.push_back({std::move(name), normalizedTime});
  return *this;
}

void AnimationClip::DeclareFields(FieldList<AnimationClip>& fields) {
  fields.Add("_length", &AnimationClip::_length)
      .Add("_loop", &AnimationClip::_loop)
      .Add("_channels", &AnimationClip::_channels)
      .Add("_events", &AnimationClip::_events);
}

}  // namespace engine
