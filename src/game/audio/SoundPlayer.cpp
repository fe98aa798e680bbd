/*
 * Forwards sound requests by name to one active SoundSystem, held in a shared handle. Initialize
 * sets the handle, and SoundSystem calls it for itself on waking. The handle is read again for
 * every request, so a destroyed system is noticed at the next call.
 */
#include "game/audio/SoundPlayer.h"

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "game/audio/SoundSystem.h"

namespace game {
namespace {

constexpr std::string_view kNoSound = "-";

// A function-local static is built on first use, so it is ready however early Initialize runs.
engine::Handle<SoundSystem>& ActiveSystem() {
  static engine::Handle<SoundSystem> system;
  return system;
}

SoundSystem* soundSystem() {
  return ActiveSystem().Get();
}

}  // namespace

void SoundPlayer::Initialize(const engine::Scene& scene) {
  // Replaces the earlier system even when the scene has none, which leaves the handle empty.
  ActiveSystem() = scene.FindObjectOfType<SoundSystem>();
}

void SoundPlayer::Initialize(SoundSystem& system) {
  ActiveSystem() = &system;
}

void SoundPlayer::PlaySoundFx(std::string_view name) {
  if (name == kNoSound) return;
  if (SoundSystem* system = soundSystem()) system->PlaySoundFx(name);
}

void SoundPlayer::PlayLoopFX(std::string_view name) {
  if (name == kNoSound) return;
  if (SoundSystem* system = soundSystem()) system->PlayLoopFx(name);
}

void SoundPlayer::StopLoopFX(std::string_view name) {
  if (name == kNoSound) return;
  if (SoundSystem* system = soundSystem()) system->StopLoop(name);
}

void SoundPlayer::PlayNotRepeatSoundFx(std::string_view name) {
  if (SoundSystem* system = soundSystem()) system->PlayNotRepeatSoundFx(name);
}

void SoundPlayer::PlayNotPlaying(std::string_view name) {
  if (SoundSystem* system = soundSystem()) system->PLayNotPlaying(name);
}

void SoundPlayer::PlayCoroSoundFX(std::string_view name, std::function<void()> action) {
  if (SoundSystem* system = soundSystem()) {
    system->PlayEndAction(name, std::move(action));
  } else if (action) {
    // With no system there is no play to wait for, so the action runs now and a caller that
    // depends on it still goes on.
    action();
  }
}

const SoundContainer* SoundPlayer::getContainer(std::string_view name) {
  SoundSystem* system = soundSystem();
  return system ? system->GetContainer(name) : nullptr;
}

void SoundPlayer::SetSoundEnabled(bool on) {
  if (SoundSystem* system = soundSystem()) system->SetSoundEnabled(on);
}

void SoundPlayer::SetMusicEnabled(bool on) {
  if (SoundSystem* system = soundSystem()) system->SetMusicEnabled(on);
}

void SoundPlayer::InvokeEvents() {
  UpdateMusic.Invoke();
  UpdateSound.Invoke();
}

}  // namespace game
