/*
 * Checks how a particle system emits, ages, stops and repeats itself. Make builds a system on an
 * inactive object and then wakes it. Time then moves either through whole world frames of 0.1 s or
 * through Simulate, which steps one system directly. Particle counts and the playing and emitting
 * flags show the state in between.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& Make(std::uint32_t seed, bool playOnAwake = false) {
    GameObject& object = world.ActiveScene().CreateObject("Sparks");
    object.transform().SetPosition({1, 2, 3});
    // Waking is what triggers play on awake, so the seed and the flag have to be set while the
    // object is still inactive.
    object.SetActive(false);  // configured before it wakes
    auto& system = object.AddComponent<ParticleSystem>();
    system.SetPlayOnAwake(playOnAwake);
    system.SetSeed(seed);
    object.SetActive(true);
    return system;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(0.1);
      world.Tick();
    }
  }

  // Has to precede the world, whose initializer uses it.
  ManualClock clock;
  World world{clock};
};

TEST_F(ParticleSystemTest, BurstOnPlayRateWhileEmittingAndDeathAtLifetime) {
  ParticleSystem& system = Make(7);
  system.SetBurstCount(12);
  system.SetEmissionRate(10);
  system.SetStartLifetime(1.0f);
  system.SetLooping(false);
  system.SetDuration(0.5f);
  EXPECT_FALSE(system.IsPlaying());

  system.Play();
  EXPECT_EQ(system.Particles().size(), 12u);
  EXPECT_TRUE(system.IsEmitting());
  Frames(5);  // 0.5 s at 10 per second
  // The burst of 12 plus 0.5 s * 10 per second = 5 more.
  EXPECT_EQ(system.Particles().size(), 17u);
  EXPECT_FALSE(system.IsEmitting()) << "a one-shot system stops emitting after its duration";
  EXPECT_TRUE(system.IsPlaying()) << "its particles are still alive";
  // The last particle is born by 0.5 s and lives 1 s, so all are gone by 1.5 s. Eleven frames
  // reach 1.6 s, a frame to spare for rounding.
  Frames(11);
  EXPECT_TRUE(system.Particles().empty());
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveUnlessCleared) {
  ParticleSystem& system = Make(1);
  system.Emit(5);
  EXPECT_EQ(system.Particles().size(), 5u) << "Emit works while not playing";
  system.Play();
  system.Stop();
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsPlaying());
  system.Stop(true);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeRestartsOnReactivationAndDeactivationClears) {
  ParticleSystem& system = Make(1, true);
  // Set after the first waking, so it first takes effect at the reactivation below. Exactly 3
  // particles there also shows that none were left over.
  system.SetBurstCount(3);
  EXPECT_TRUE(system.IsEmitting());
  system.gameObject().SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
  system.gameObject().SetActive(true);
  EXPECT_TRUE(system.IsEmitting());
  EXPECT_EQ(system.Particles().size(), 3u);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem& system = Make(1);
  system.SetMaxParticles(4);
  system.Emit(10);
  EXPECT_EQ(system.Particles().size(), 4u);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsExactlyAndAnotherSeedDiffers) {
  // Each run makes a new system at the same position, so the seed is the one input that differs
  // between runs.
  auto run = [this](std::uint32_t seed) {
    ParticleSystem& system = Make(seed);
    system.SetShapeAngle(180);
    system.SetShapeRadius(0.5f);
    system.SetGravity({0, -9.81f, 0});
    system.Emit(20);
    system.Simulate(0.25f);
    std::vector<glm::vec3> positions;
    for (const auto& p : system.Particles()) positions.push_back(p.position);
    return positions;
  };
  auto a = run(42);
  EXPECT_EQ(a, run(42));
  EXPECT_NE(a, run(43));
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheConeFallAndFade) {
  ParticleSystem& system = Make(3);
  system.SetShapeAngle(10);
  system.SetStartSpeed(4);
  system.SetGravity({0, -10, 0});
  system.SetStartColor({1, 0.5f, 0, 1});
  system.SetEndColor({1, 1, 1, 0});
  system.SetStartSize(0.4f);
  system.SetEndSize(0.5f);
  system.SetStartLifetime(2);
  system.Emit(30);
  for (const auto& p : system.Particles()) {
    // The slowest climb is at the edge of the cone: 4 * cos(10°) is about 3.94, just above the
    // bound of 3.92.
    EXPECT_GT(p.velocity.y, 4.0f * 0.98f) << "within 10 degrees of the emitter's up axis";
  }
  system.Simulate(1.0f);
  for (const auto& p : system.Particles()) {
    EXPECT_LT(p.velocity.y, 0.0f) << "gravity won after a second";
    // One second is half of the 2 s lifetime. End values are factors on the start values, not
    // targets: green is 0.5 * 1 = 0.5, where a blend towards 1 would give 0.75, and alpha is 1 *
    // 0.5.
    Color c = system.ColorOf(p);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    // The factor has gone halfway from 1 to 0.5, so the size is 0.4 * 0.75 = 0.3.
    EXPECT_NEAR(system.SizeOf(p), 0.3f, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
