/*
 * Simulates particles on the CPU. Enabling the component adds it to the RenderScene and may call
 * Play, which starts a cycle with a burst; each Update then passes the frame time to Simulate,
 * which ages and moves the live particles before it emits new ones. Emit draws its directions from
 * the generator that SetSeed resets, so the order of the draws is part of a repeatable run. SizeOf
 * and ColorOf derive a particle's look from its age alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

namespace engine {

SE_CLASS(ParticleSystem, Component);

void ParticleSystem::DeclareFields(FieldList<ParticleSystem>& fields) {
  fields.Add("duration", &ParticleSystem::_duration)
      .Add("looping", &ParticleSystem::_looping)
      .Add("playOnAwake", &ParticleSystem::_playOnAwake)
      .Add("burstCount", &ParticleSystem::_burstCount)
      .Add("emissionRate", &ParticleSystem::_emissionRate)
      .Add("maxParticles", &ParticleSystem::_maxParticles)
      .Add("startLifetime", &ParticleSystem::_startLifetime)
      .Add("startSpeed", &ParticleSystem::_startSpeed)
      .Add("startSize", &ParticleSystem::_startSize)
      .Add("endSize", &ParticleSystem::_endSize)
      .Add("startColor", &ParticleSystem::_startColor)
      .Add("endColor", &ParticleSystem::_endColor)
      .Add("gravity", &ParticleSystem::_gravity)
      .Add("shapeAngle", &ParticleSystem::_shapeAngle)
      .Add("shapeRadius", &ParticleSystem::_shapeRadius)
      .Add("seed", &ParticleSystem::_seed);
}

void ParticleSystem::Play() {
  if (_emitting) return;
  _emitting = true;
  StartCycle();
}

void ParticleSystem::Stop(bool clear) {
  _emitting = false;
  if (clear) _particles.clear();
}

void ParticleSystem::StartCycle() {
  _cycleTime = 0.0f;
  _emitDebt = 0.0f;
  Emit(_burstCount);
}

void ParticleSystem::SetSeed(std::uint32_t seed) {
  // Keeps the bits as given, so Seed returns 0 for a zero seed although the generator starts
  // elsewhere.
  _seed = static_cast<std::int32_t>(seed);
  // xorshift never leaves zero, so zero maps to another fixed start.
  _random = seed != 0 ? seed : 0x9E3779B9u;
}

float ParticleSystem::Random01() {
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // The top 24 bits fit a float exactly, so the result runs from 0 to 16777215 / 16777216 and
  // never reaches 1.
  return static_cast<float>(_random >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
  const glm::vec3 origin = transform().Position();
  const glm::quat rotation = transform().Rotation();
  // An angle of 0 gives 1, straight up only; 25 gives about 0.906; 180 gives -1, the whole sphere.
  const float cosMax = std::cos(glm::radians(std::clamp(_shapeAngle, 0.0f, 180.0f)));
  // Particles beyond the maximum are dropped, not postponed, and a negative count emits nothing.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
    // Uniform over the spherical cap around +Y, then into the emitter's frame.
    float cosTheta = 1.0f - Random01() * (1.0f - cosMax);
    // Rounding could push the difference just below zero, and its root would be NaN.
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = 2.0f * 3.14159265f * Random01();
    glm::vec3 direction = rotation * glm::vec3(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    // The cube root spreads particles evenly by volume: a draw of 0.125 lands at half the radius,
    // which encloses an eighth of the ball. A zero radius skips the draw, so it also changes the
    // random sequence.
    glm::vec3 offset = _shapeRadius > 0.0f ? direction * (_shapeRadius * std::cbrt(Random01())) : glm::vec3(0.0f);
    _particles.push_back({origin + offset, direction * _startSpeed, 0.0f, _startLifetime});
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  for (std::size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, and i stays put so that it is aged in this step too.
      // Order is not kept.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    // Velocity changes first, so the move already uses the new speed.
    p.velocity += _gravity * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }
  if (!_emitting) return;
  _cycleTime += seconds;
  _emitDebt += seconds * _emissionRate;
  // Carries the fraction over: at 10 per second, a step of 0.25 s owes 2.5, emits 2 and keeps 0.5,
  // and the next one emits 3.
  int due = static_cast<int>(_emitDebt);
  _emitDebt -= static_cast<float>(due);
  Emit(due);
  // Checked after emission, so the closing step of a cycle still emits. Without looping, the live
  // particles finish in later steps.
  if (_cycleTime >= _duration) {
    if (_looping) StartCycle();
    else _emitting = false;
  }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  // A lifetime of zero or less counts as the end of life, which avoids dividing by zero. With
  // start size 0.3 and end factor 2, a particle halfway through measures 0.3 * 1.5 = 0.45.
  float t = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
  return _startSize * glm::mix(1.0f, _endSize, t);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  float t = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
  auto fade = [t](float start, float end) { return start * glm::mix(1.0f, end, t); };
  return {fade(_startColor.r, _endColor.r), fade(_startColor.g, _endColor.g), fade(_startColor.b, _endColor.b),
          fade(_startColor.a, _endColor.a)};
}

// The declared field is _seed itself, so a value set through it reaches the generator only here.
void ParticleSystem::Awake() { SetSeed(Seed()); }

void ParticleSystem::OnEnable() {
  world()->Service<RenderScene>().Add(*this);
  if (_playOnAwake) Play();
}

// An object switched off loses its particles; switched on again it starts afresh.
void ParticleSystem::OnDisable() {
  Stop(true);
  world()->Service<RenderScene>().Remove(*this);
}

void ParticleSystem::Update() { Simulate(static_cast<float>(world()->time().DeltaTime())); }

}  // namespace engine
