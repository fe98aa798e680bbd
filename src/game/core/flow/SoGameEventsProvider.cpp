/*
 * Bridges the state handler's Started and Ended to two event assets set in content. Awake finds
 * the handler, OnEnable subscribes and OnDisable unsubscribes, so nothing is forwarded while the
 * component is disabled.
 */
#include "game/core/flow/SoGameEventsProvider.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/assetevents/VoidEvent.h"
#include "game/core/flow/GameStateHandler.h"

namespace game {

SE_CLASS(SoGameEventsProvider, engine::Component);

void SoGameEventsProvider::DeclareFields(engine::FieldList<SoGameEventsProvider>& fields) {
  fields.Add("_gameStarted", &SoGameEventsProvider::_gameStarted)
      .Add("_gameEnded", &SoGameEventsProvider::_gameEnded);
}

void SoGameEventsProvider::Awake() { _handler = gameObject().GetComponent<GameStateHandler>(); }

void SoGameEventsProvider::OnEnable() {
  // Without a handler on the object there is nothing to subscribe to, and the component stays
  // silent.
  if (GameStateHandler* handler = _handler.Get()) {
    handler->Started.Add(this, &SoGameEventsProvider::OnStarted);
    handler->Ended.Add(this, &SoGameEventsProvider::OnEnded);
  }
}

void SoGameEventsProvider::OnDisable() {
  // Asked for again because the handler may be gone by now; the pairs removed must match those
  // added in OnEnable.
  if (GameStateHandler* handler = _handler.Get()) {
    handler->Started.Remove(this, &SoGameEventsProvider::OnStarted);
    handler->Ended.Remove(this, &SoGameEventsProvider::OnEnded);
  }
}

void SoGameEventsProvider::OnStarted() {
  // An unset asset is skipped, so content may fill in just one of the two events.
  if (VoidEvent* event = _gameStarted.Get()) event->Invoke();
}

void SoGameEventsProvider::OnEnded() {
  if (VoidEvent* event = _gameEnded.Get()) event->Invoke();
}

}  // namespace game
