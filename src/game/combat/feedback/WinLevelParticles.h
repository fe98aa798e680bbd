#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Celebration particles: held still from the start, played afresh on every win.
class WinLevelParticles final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<WinLevelParticles>& fields);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override { _dispose.Dispose(); }

 private:
  void OnWin();

  std::vector<engine::Handle<engine::ParticleSystem>> Particles;
  EventDisposal _dispose;
};

}  // namespace game
