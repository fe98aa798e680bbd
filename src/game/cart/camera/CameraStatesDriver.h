#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace game {

/// Shows the finish view from the start of the finish fight until the next level loads, by
/// switching the gameplay camera's object off: the rig then shows (blending) whichever
/// camera the scene has for the finish.
class CameraStatesDriver final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> GameplayCamera;

  void SetFinish() { SetCamera(true); }
  void SetGameplay() { SetCamera(false); }
  /// The gameplay camera's object is active exactly when `isFinishOrGameplay` is false.
  void SetCamera(bool isFinishOrGameplay);

  static void DeclareFields(engine::FieldList<CameraStatesDriver>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override { _dispose.Dispose(); }

 private:
  EventDisposal _dispose;
};

}  // namespace game
