/*
 * Turns a condition polled in Update into enter and exit callbacks, staying silent while the
 * result repeats.
 */
#include "game/cart/Zone.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(Zone, engine::Component);

void Zone::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("PlayerEnter", &Callbacks::PlayerEnter).Add("PlayerExit", &Callbacks::PlayerExit);
}

void Zone::DeclareFields(engine::FieldList<Zone>& fields) { fields.Add("Events", &Zone::Events); }

void Zone::SetIsPlayerInZone(bool inside) {
  // An empty optional equals neither true nor false, so the first result passes even when it is
  // false.
  if (_isPlayerInZone == inside) return;
  // Stored before the callbacks run, so they read the new state.
  _isPlayerInZone = inside;
  if (inside) {
    Events.PlayerEnter.Invoke();
  } else {
    Events.PlayerExit.Invoke();
  }
}

}  // namespace game
