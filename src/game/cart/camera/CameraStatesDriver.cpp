/*
 * Translates two game events into one switch on the gameplay camera's object: the finish turns it
 * off, a loaded level turns it on. The subscriptions last only while this component is enabled, so
 * it must not sit on the object it switches off, or it would miss the level load that restores the
 * view.
 */
#include "game/cart/camera/CameraStatesDriver.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/combat/finish/FinishStarter.h"
#include "game/levels/LevelManager.h"

namespace game {

SE_CLASS(CameraStatesDriver, engine::Component);

void CameraStatesDriver::DeclareFields(engine::FieldList<CameraStatesDriver>& fields) {
  fields.AddRequired("GameplayCamera", &CameraStatesDriver::GameplayCamera)
      .Method("SetFinish", &CameraStatesDriver::SetFinish)
      .Method("SetGameplay", &CameraStatesDriver::SetGameplay)
      .Method("SetCamera", &CameraStatesDriver::SetCamera);
}

void CameraStatesDriver::OnEnable() {
  AddTo(FinishStarter::FinishStarted.Add(this, &CameraStatesDriver::SetFinish), _dispose);
  AddTo(LevelManager::LevelLoaded.Add(this, &CameraStatesDriver::SetGameplay), _dispose);
}

void CameraStatesDriver::SetCamera(bool isFinishOrGameplay) {
  if (engine::GameObject* camera = GameplayCamera.Get()) camera->SetActive(!isFinishOrGameplay);
}

}  // namespace game
