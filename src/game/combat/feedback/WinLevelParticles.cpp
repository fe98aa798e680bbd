/*
 * Restarts a list of particle systems when the Win event is raised while this component is
 * enabled. OnEnable puts the subscription in _dispose and OnDisable releases it.
 */
#include "game/combat/feedback/WinLevelParticles.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(WinLevelParticles, engine::Component);

void WinLevelParticles::DeclareFields(engine::FieldList<WinLevelParticles>& fields) {
  fields.Add("Particles", &WinLevelParticles::Particles);
}

void WinLevelParticles::OnEnable() {
  AddTo(EventManager::Add(MainEnumEvent::Win, this, &WinLevelParticles::OnWin), _dispose);
}

void WinLevelParticles::Start() {
  for (const auto& particles : Particles) {
    if (engine::ParticleSystem* system = particles.Get()) system->Stop();
  }
}

void WinLevelParticles::OnWin() {
  for (const auto& particles : Particles) {
    if (engine::ParticleSystem* system = particles.Get()) {
      // Stopped first, so that a second win starts again a system still running from the one
      // before.
      system->Stop();
      system->Play();
    }
  }
}

}  // namespace game
