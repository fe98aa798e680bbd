/*
 * Turns a trigger contact into a sale: looks up the touched object's coin, takes it if it is still
 * free, and sells it once the take completes.
 */
#include "game/economy/CurrencyCollector.h"

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "game/economy/CollectableCurrency.h"
#include "game/persistence/ComponentStorage.h"

namespace game {

SE_CLASS(CurrencyCollector, engine::Component);

void CurrencyCollector::OnTriggerEnter(engine::Collider& other) {
  CollectableCurrency* item = ComponentStorage::GetElement<CollectableCurrency>(other.gameObject());
  if (!item || !item->CanTook()) return;
  item->Take([item = engine::Handle<CollectableCurrency>(item)](ITakeable&) {
    if (item) item->Sale();
  });
}

}  // namespace game
