#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace game {

class LevelDataBase;

/// The player's side of preparing a level: on PreparePlayer it asks for the player, and
/// hands the scene's Player to whoever listens on SetPlayer.
class PlayerLogic final : public engine::Component {
 public:
  static PlayerLogic* Instance() { return _instance.Get(); }

  void Initialize(LevelDataBase* const& level);
  void GeneratePlayer();

  static void DeclareFields(engine::FieldList<PlayerLogic>&) {}

 protected:
  void Awake() override;
  void OnDestroy() override { disp.Dispose(); }

 private:
  static inline engine::Handle<PlayerLogic> _instance;
  EventDisposal disp;
};

}  // namespace game
