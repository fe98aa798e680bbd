#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FileSceneSource.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/Notification.h"
#include "game/audio/SoundFx.h"
#include "game/audio/SoundSystem.h"
#include "game/core/config/ConfigFixture.h"
#include "game/core/events/EventDisposal.h"
#include "support/AudioSignals.h"
#include "support/TempDir.h"

namespace gametest {

// The payloads a switch notification raises while this lives.
struct SwitchLog {
  explicit SwitchLog(const game::Notification<bool>& notification) {
    AddTo(notification.Add([this](const bool& on) { states.push_back(on); }), disposal);
  }

  std::vector<bool> states;
  game::EventDisposal disposal;
};

// One run of the game's sound: a headless world whose scene comes from an
// assets folder of its own (the shipped sound object template linked in), a
// platform store file of its own, and the game's random source at a fixed seed.
class SoundStage {
 public:
  static constexpr std::uint64_t kSeed = 20240611;

  // Inherited: the process's platform store as it is. A forked child must not
  // reopen it, as closing it joins a background thread that stayed in the parent.
  enum class StoreFile { Own, Inherited };

  explicit SoundStage(StoreFile storeFile = StoreFile::Own) {
    CopyShipped("Prefabs");
    engine::GameRandom().Seed(kSeed);
    if (storeFile == StoreFile::Own) engine::OpenPlatformStore(_storeFile);
    NewWorld();
  }

  // A shipped assets folder ("Configs", "sounds") used as it stands. Copied, as
  // the store refuses links that lead out of its assets folder.
  void CopyShipped(const std::string& folder) const {
    std::filesystem::copy(std::filesystem::path(SE_ASSETS_DIR) / folder, _content.assets / folder,
                          std::filesystem::copy_options::recursive);
  }
  void Write(const std::string& path, const std::string& json) const {
    const std::filesystem::path file = _content.assets / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
  // A SoundConfig at `path` with these containers (JSON objects, comma-separated).
  void WriteSounds(const std::string& path, const std::string& containers) const {
    Write(path, R"({"class": "SoundConfig", "fields": {"SoundsList": [)" + containers + "]}}");
  }
  // Silence of `seconds`, loadable as the clip "sounds/<name>".
  void WriteClip(const std::string& name, double seconds) const {
    const std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 1000));
    const auto bytes = audiotest::Riff({audiotest::Format(1, 1, 1000, 16), audiotest::Data16(samples)});
    std::filesystem::create_directories(_content.assets / "sounds");
    std::ofstream(_content.assets / "sounds" / (name + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Loads a scene of these objects (JSON objects, comma-separated) and returns its SoundSystem.
  game::SoundSystem* LoadScene(const std::string& objects) {
    Write("scenes/Sounds", R"({"objects": [)" + objects + "]}");
    world().LoadScene("Sounds");
    return world().ActiveScene().FindObjectOfType<game::SoundSystem>();
  }
  // The object of a SoundSystem over these sound sets.
  static std::string SystemObject(const std::string& collections = R"("Sounds/Test")",
                                  const std::string& moreFields = "") {
    return R"({"name": "Sound System", "components": [{"class": "SoundSystem", "fields": {)" + moreFields +
           R"("_prefab": "Prefabs/SoundFx", "_collections": [)" + collections + "]}}]}";
  }
  game::SoundSystem& StartSystem(const std::string& collections = R"("Sounds/Test")") {
    return *LoadScene(SystemObject(collections));
  }

  // The next run of the game: a new world over the platform store reopened at the same file.
  void Restart() {
    _world.reset();
    engine::OpenPlatformStore(_storeFile);
    NewWorld();
  }

  engine::World& world() { return *_world; }
  engine::KeyValueStore& store() { return engine::PlatformStore(); }
  float MixerVolume() { return *world().Service<engine::Audio>().Mixer().GetFloat("Volume"); }

  std::vector<game::SoundFx*> Fx() { return world().ActiveScene().FindObjectsOfType<game::SoundFx>(); }
  static engine::AudioSource& SourceOf(const game::SoundFx& fx) {
    return *fx.gameObject().GetComponent<engine::AudioSource>();
  }
  // The clip names the sound objects hold, oldest first.
  std::vector<std::string> FxClips() {
    std::vector<std::string> names;
    for (game::SoundFx* fx : Fx()) names.push_back(SourceOf(*fx).Clip()->Name());
    return names;
  }

  void Frame(double seconds) {
    _clock.Advance(seconds);
    _world->Tick();
  }

 private:
  void NewWorld() {
    _world = std::make_unique<engine::World>(_clock);
    _world->SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
  }

  ConfigFixture _content;
  test::TempDir _saves;
  std::filesystem::path _storeFile = _saves / "save.db";
  engine::ManualClock _clock;
  std::unique_ptr<engine::World> _world;
};

}  // namespace gametest
