#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundStage.h"
#include "game/audio/SoundSystem.h"

namespace {

// Says goodbye with a sound, as a persistent manager of the game may.
struct PlaysOnDestroy : engine::Component {
 protected:
  void OnDestroy() override { game::SoundPlayer::PlaySoundFx("Long"); }
};

TEST(ShutdownSound, APersistentObjectPlayingAOneShotAsTheGameClosesEndsQuietly) {
  gametest::SoundStage stage;
  stage.WriteClip("Long", 1.5);
  stage.WriteSounds("Sounds/Test", R"({"Key": "Long", "clips": ["sounds/Long"]})");
  engine::World& world = stage.world();
  // Both kept across scenes, the sound system first, so it is still there for the last hook.
  world.DontDestroyOnLoad(stage.StartSystem().gameObject());
  auto& farewell = world.ActiveScene().CreateObject("farewell");
  farewell.AddComponent<PlaysOnDestroy>();
  world.DontDestroyOnLoad(farewell);
  stage.Frame(0.02);
  stage.Restart();
  SUCCEED() << "the world closed with a sound object made in its last hook";
}

}  // namespace
