#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class GameStateHandler;
class VoidEvent;

/// Raises event assets when the state handler on its object reports the start and the end
/// of play.
class SoGameEventsProvider final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SoGameEventsProvider>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStarted();
  void OnEnded();

  engine::Handle<VoidEvent> _gameStarted;
  engine::Handle<VoidEvent> _gameEnded;
  engine::Handle<GameStateHandler> _handler;
};

}  // namespace game
