/*
 * Turns a sound name into a playing object: the name selects a container at random, the container
 * a clip, and a fresh copy of the template plays it at the container's volume. Awake checks the
 * template, applies the stored switches, builds the name registry and only then opens the system
 * to requests. Loops and non-overlapping plays are tracked by name in maps of handles, which turn
 * empty when the sound object is destroyed. A new play reads the stored sound switch first.
 */
#include "game/audio/SoundSystem.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/World.h"
#include "game/audio/BackgroundSound.h"
#include "game/audio/RandomIndex.h"
#include "game/audio/SoundConfig.h"
#include "game/audio/SoundContainer.h"
#include "game/audio/SoundFx.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/StoredSwitch.h"

namespace game {
namespace {

constexpr std::string_view kOldSoundNamePrefix = "OldSoundName_";
// Before any clip was remembered; no clip is named so.
constexpr std::string_view kNoOldSoundName = "_";
constexpr float kSoundOnDecibels = 0.0f;

}  // namespace

SE_CLASS(SoundSystem, engine::Component);

void SoundSystem::DeclareFields(engine::FieldList<SoundSystem>& fields) {
  fields.Add("_audioMixer", &SoundSystem::_audioMixer)
      .Add("_prefab", &SoundSystem::_prefab)
      .Add("_collections", &SoundSystem::_collections);
}

bool SoundSystem::SoundEnabledPersistent() {
  return StoredSwitch::IsOn(SoundPrefsKey);
}

void SoundSystem::SetSoundEnabledPersistent(bool on) {
  StoredSwitch::Set(SoundPrefsKey, on);
}

bool SoundSystem::MusicEnabledPersistent() {
  return StoredSwitch::IsOn(MusicPrefsKey);
}

void SoundSystem::SetMusicEnabledPersistent(bool on) {
  StoredSwitch::Set(MusicPrefsKey, on);
}

void SoundSystem::Awake() {
  // The template is checked once here, so CreateSoundFx can count on a SoundFx at the root of its
  // copies.
  if (_prefab && !_prefab->Root().GetComponent<SoundFx>()) {
    spdlog::error("sound system on '{}': the root of its _prefab '{}' has no SoundFx; no sound will play",
                  gameObject().Name(), _prefab->Path());
    _prefab = nullptr;
  } else if (!_prefab) {
    spdlog::error("sound system on '{}' has no _prefab; no sound will play", gameObject().Name());
  }

  engine::KeyValueStore& store = engine::PlatformStore();
  if (!store.HasKey(SoundPrefsKey)) SetSoundEnabledPersistent(true);
  if (!store.HasKey(MusicPrefsKey)) SetMusicEnabledPersistent(true);
  // The stored value goes through the setter so that the mixer and the listeners match it from the
  // start.
  SetSoundEnabled(SoundEnabledPersistent());
  SetMusicEnabled(MusicEnabledPersistent());

  BuildRegistry();
  SoundPlayer::Initialize(*this);
  // Set last: until then GetContainer and the play methods turn requests away.
  _isInit = true;
}

void SoundSystem::Start() {
  // Not in Awake: the music's source may sit on an object of the scene that wakes later.
  if (BackgroundSound* music = BackgroundSound::Instance()) music->SetBackground();
}

void SoundSystem::BuildRegistry() {
  for (const auto& collection : _collections) {
    const SoundConfig* config = collection.Get();
    if (!config) continue;
    const auto& containers = config->SoundsList();
    // The first container of a name creates its list and later ones are appended, so two sets that
    // both hold "Hit" give it two entries to draw from. A handle and an index are kept, not a
    // pointer, so an unloaded set is noticed in ContainerRef::Get.
    for (std::size_t i = 0; i < containers.size(); ++i) _nameToSoundList[containers[i].Key].push_back({collection, i});
  }
}

const SoundContainer* SoundSystem::ContainerRef::Get() const {
  const SoundConfig* live = config.Get();
  return live ? &live->SoundsList()[index] : nullptr;
}

const SoundContainer* SoundSystem::GetContainer(std::string_view name) const {
  if (!_isInit) return nullptr;
  auto found = _nameToSoundList.find(name);
  if (found == _nameToSoundList.end()) return nullptr;
  return found->second[RandomIndex(found->second.size())].Get();
}

// Draws a container first and then a clip in it, so clips of one name aren't equally likely: with
// even draws from containers of 1 and 3 clips, the lone clip comes up 1/2 of the time and each
// other 1/6.
std::optional<SoundSystem::Choice> SoundSystem::ChooseClip(std::string_view name) const {
  const SoundContainer* container = GetContainer(name);
  if (!container) return std::nullopt;
  const engine::AudioClip* clip = container->RandomClip();
  if (!clip) return std::nullopt;
  return Choice{container, clip};
}

SoundFx* SoundSystem::CreateSoundFx() {
  if (!_prefab) return nullptr;
  return engine::Instantiate(*_prefab, world()->ActiveScene()).GetComponent<SoundFx>();
}

void SoundSystem::PlaySoundFx(std::string_view name) {
  if (auto choice = ChooseClip(name)) PlaySoundFx(choice->clip, choice->container->Volume);
}

void SoundSystem::PlaySoundFx(const engine::AudioClip* clip, float volume) {
  PlaySoundFxReturn(clip, volume);
}

SoundFx* SoundSystem::PlaySoundFxReturn(const engine::AudioClip* clip, float volume) {
  if (!_isInit || !SoundEnabledPersistent() || !clip) return nullptr;
  SoundFx* fx = CreateSoundFx();
  if (fx) fx->Play(clip, volume);
  return fx;
}

void SoundSystem::PlayLoopFx(std::string_view name) {
  if (auto choice = ChooseClip(name)) PlayLoop(choice->clip, name, choice->container->Volume);
}

void SoundSystem::PlayLoop(const engine::AudioClip* clip, std::string_view key, float volume) {
  if (!_isInit || !clip || !SoundEnabledPersistent()) return;
  // The handle is tested as well as the key: an entry whose object is gone doesn't count as
  // running, and insert_or_assign below replaces it.
  if (auto running = FxLoop.find(key); running != FxLoop.end() && running->second) return;
  SoundFx* fx = CreateSoundFx();
  if (!fx) return;
  fx->PlayLoop(clip, volume);
  FxLoop.insert_or_assign(std::string(key), fx);
}

void SoundSystem::StopLoop(std::string_view key) {
  auto running = FxLoop.find(key);
  if (running == FxLoop.end()) return;
  if (SoundFx* fx = running->second.Get()) fx->StopLoop();
  FxLoop.erase(running);
}

void SoundSystem::PlayNotRepeatSoundFx(std::string_view name) {
  const SoundContainer* container = GetContainer(name);
  if (!container) return;
  std::vector<const engine::AudioClip*> candidates;
  for (const auto& clip : container->clips) {
    if (clip) candidates.push_back(clip.Get());
  }
  if (candidates.empty()) return;
  if (candidates.size() < 2) {
    PlaySoundFx(name);
    return;
  }
  // Kept in the store, so the first play of a run also avoids the last clip of the previous run.
  const std::string key = std::string(kOldSoundNamePrefix).append(name);
  const std::string previous = engine::PlatformStore().GetString(key, kNoOldSoundName);
  // Compared by name, since the store keeps only a string: with clips a, b and c and b played
  // last, the draw is between a and c.
  std::erase_if(candidates, [&](const engine::AudioClip* clip) { return clip->Name() == previous; });
  if (candidates.empty()) return;
  const engine::AudioClip* clip = candidates[RandomIndex(candidates.size())];
  engine::PlatformStore().SetString(key, clip->Name());
  PlaySoundFx(clip, container->Volume);
}

void SoundSystem::PLayNotPlaying(std::string_view name) {
  if (!_isInit) return;
  // Empty handles must go first, because the check below calls IsPlaying through the entry it
  // finds.
  std::erase_if(PlayingClips, [](const auto& entry) { return !entry.second; });
  auto choice = ChooseClip(name);
  if (!choice) return;
  // Only the same clip is held back: while a still plays, a drawn b is let through and its entry
  // replaces that of a.
  if (auto last = PlayingClips.find(name); last != PlayingClips.end() && last->second->IsPlaying(choice->clip)) return;
  PlayingClips.insert_or_assign(std::string(name), PlaySoundFxReturn(choice->clip, choice->container->Volume));
}

void SoundSystem::PlayEndAction(std::string_view name, std::function<void()> action) {
  auto choice = ChooseClip(name);
  engine::Handle<SoundFx> tracked = choice ? PlaySoundFxReturn(choice->clip, choice->container->Volume) : nullptr;
  // Null covers an unknown name, an empty draw, sound turned off and a missing template.
  if (!tracked) {
    if (action) action();
    return;
  }
  StartRoutine([tracked, action = std::move(action)]() {
    // Checked once a frame. The handle is tested before IsPlaying because the object destroys
    // itself shortly after its clip; either way the wait ends.
    if (tracked && tracked->IsPlaying()) return engine::Wait::Frame();
    if (action) action();
    return engine::Wait::Stop();
  });
}

void SoundSystem::SetSoundEnabled(bool on) {
  // Stored before the event is raised, so a listener that reads the switch gets the new value.
  SetSoundEnabledPersistent(on);
  if (_audioMixer) {
    world()->Service<engine::Audio>().Mixer().SetFloat(engine::AudioMixer::kVolume,
                                                       on ? kSoundOnDecibels : engine::AudioMixer::kSilentDecibels);
  }
  SoundStateUpdated.Invoke(on);
}

void SoundSystem::SetMusicEnabled(bool on) {
  MusicStateUpdated.Invoke(on);
}

}  // namespace game
