#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {


/// A simple CPU particle emitter. Particles start at this object within
/// `ShapeRadius`, fly off in a cone of half-angle `ShapeAngle` around its up
/// axis, fall with `Gravity`, fade from the start colour towards the start
/// colour times `EndColor`, and are drawn as camera-facing soft dots (or the
/// texture). They live in world space: moving the emitter leaves them behind.
/// Randomness comes from `Seed` only, so a run repeats exactly.
class ParticleSystem : public Component {
 public:
  static void DeclareFields(FieldList<ParticleSystem>& fields);

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
  };

  /// Starts emitting (a new cycle with its burst) unless already emitting.
  void Play();
  /// Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  /// Emitting, or particles still alive.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  bool IsEmitting() const { return _emitting; }
  /// Emits `count` particles now, playing or not.
  void Emit(int count);
  /// Advances the simulation; Update calls it with the frame's scaled time.
  void Simulate(float seconds);

  const std::vector<Particle>& Particles() const { return _particles; }
  /// Size and colour of a particle at its age.
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  bool Looping() const { return _looping; }
  void SetLooping(bool looping) { _looping = looping; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  /// Particles emitted at the start of each cycle.
  int BurstCount() const { return _burstCount; }
  void SetBurstCount(int count) { _burstCount = count; }
  /// Particles per second while emitting.
  float EmissionRate() const { return _emissionRate; }
  void SetEmissionRate(float rate) { _emissionRate = rate; }
  int MaxParticles() const { return _maxParticles; }
  void SetMaxParticles(int count) { _maxParticles = count; }
  float StartLifetime() const { return _startLifetime; }
  void SetStartLifetime(float seconds) { _startLifetime = seconds; }
  float StartSpeed() const { return _startSpeed; }
  void SetStartSpeed(float speed) { _startSpeed = speed; }
  float StartSize() const { return _startSize; }
  void SetStartSize(float size) { _startSize = size; }
  /// Size at the end of life, as a multiple of the start size.
  float EndSize() const { return _endSize; }
  void SetEndSize(float factor) { _endSize = factor; }
  Color StartColor() const { return _startColor; }
  void SetStartColor(Color color) { _startColor = color; }
  /// Multiplies the start colour at the end of life (alpha 0 fades out).
  Color EndColor() const { return _endColor; }
  void SetEndColor(Color color) { _endColor = color; }
  /// Acceleration in world units per second squared.
  glm::vec3 Gravity() const { return _gravity; }
  void SetGravity(glm::vec3 gravity) { _gravity = gravity; }
  /// Half-angle of the emission cone in degrees; 180 emits in all directions.
  float ShapeAngle() const { return _shapeAngle; }
  void SetShapeAngle(float degrees) { _shapeAngle = degrees; }
  float ShapeRadius() const { return _shapeRadius; }
  void SetShapeRadius(float radius) { _shapeRadius = radius; }
  /// Not owned; null draws soft round dots.
  Texture* GetTexture() const { return _texture.Get(); }
  void SetTexture(Texture* texture) { _texture = texture; }
  std::uint32_t Seed() const { return static_cast<std::uint32_t>(_seed); }
  /// Restarts the random sequence from `seed`.
  void SetSeed(std::uint32_t seed);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float Random01();
  void StartCycle();

  float _duration = 5.0f;
  bool _looping = true;
  bool _playOnAwake = true;
  int _burstCount = 0;
  float _emissionRate = 10.0f;
  int _maxParticles = 500;
  float _startLifetime = 1.5f;
  float _startSpeed = 3.0f;
  float _startSize = 0.3f;
  float _endSize = 1.0f;
  Color _startColor{1, 1, 1, 1};
  Color _endColor{1, 1, 1, 1};
  glm::vec3 _gravity{0.0f};
  float _shapeAngle = 25.0f;
  float _shapeRadius = 0.0f;
  Handle<Texture> _texture;
  std::int32_t _seed = 1;  // signed for content; used as its bits

  std::uint32_t _random = 1;
  bool _emitting = false;
  float _cycleTime = 0.0f;
  float _emitDebt = 0.0f;
  std::vector<Particle> _particles;
};

}  // namespace engine
