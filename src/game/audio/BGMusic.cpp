/*
 * Plays looping sounds by key, each on its own audio source of this object. Play takes an idle
 * source from the stack, or adds one when none is idle, and files it under its key; Stop and
 * ClearSounds give sources back through Release. A source is held by either the map or the stack,
 * so two keys do not share one.
 */
#include "game/audio/BGMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundContainer.h"
#include "game/audio/SoundPlayer.h"

namespace game {
namespace {

engine::Handle<BGMusic>& LastCreatedMusic() {
  static engine::Handle<BGMusic> instance;
  return instance;
}

}  // namespace

SE_CLASS(BGMusic, engine::Component);

void BGMusic::DeclareFields(engine::FieldList<BGMusic>& fields) {
  fields.Method("Play", &BGMusic::Play).Method("Stop", &BGMusic::Stop).Method("ClearSounds", &BGMusic::ClearSounds);
}

BGMusic* BGMusic::Instance() {
  return LastCreatedMusic().Get();
}

void BGMusic::Awake() {
  LastCreatedMusic() = this;
}

void BGMusic::Play(const std::string& key) {
  if (inGame.find(key) != inGame.end()) return;
  const SoundContainer* container = SoundPlayer::getContainer(key);
  const engine::AudioClip* clip = container ? container->RandomClip() : nullptr;
  // Tested before a source is taken, so an unknown key or an empty container changes nothing.
  if (!clip) return;
  engine::AudioSource* source = nullptr;
  if (sources.empty()) {
    source = &gameObject().AddComponent<engine::AudioSource>();
  } else {
    source = sources.back();
    sources.pop_back();
  }
  // A reused source still has the previous sound's settings, so volume and clip are set anew.
  source->SetVolume(container->Volume);
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  inGame.emplace(key, source);
}

void BGMusic::Stop(const std::string& key) {
  auto playing = inGame.find(key);
  if (playing == inGame.end()) return;
  Release(*playing->second);
  inGame.erase(playing);
}

void BGMusic::ClearSounds() {
  for (auto& [key, source] : inGame) Release(*source);
  inGame.clear();
}

void BGMusic::Release(engine::AudioSource& source) {
  source.Stop();
  sources.push_back(&source);
}

}  // namespace game
