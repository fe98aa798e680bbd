/*
 * Instantiates the cart template at this object, swaps in the level's route and hands the
 * resulting cart to the finish fight. The order matters: the route has to be set before the copy
 * wakes, and the cart is looked up only after the wake batch has closed.
 */
#include "game/cart/LevelCart.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cart/Cart.h"
#include "game/cart/MoveToPath.h"
#include "game/combat/finish/FinishStarter.h"

namespace game {

SE_CLASS(LevelCart, engine::Component);

void LevelCart::DeclareFields(engine::FieldList<LevelCart>& fields) { fields.AddRequired("_prefab", &LevelCart::_prefab); }

void LevelCart::Start() {
  const MoveToPath* route = gameObject().GetComponent<MoveToPath>();
  if (!route) spdlog::error("{} has no MoveToPath: the cart keeps its template's route", Describe());
  engine::GameObject* copy = nullptr;
  {
    // The copy wakes with the level's route already in place.
    engine::World::WakeBatch batch(*world());
    copy = &engine::Instantiate(*_prefab, transform());
    // Only the offsets are passed on; the copy takes its start point from its own position when it
    // first uses the route. If either side lacks a MoveToPath, the template's offsets stay.
    if (MoveToPath* path = copy->GetComponent<MoveToPath>(); path && route) path->SetRoute(route->Route());
  }
  _cart = copy->GetComponent<game::Cart>();
  if (!_cart) {
    spdlog::error("{}: the template '{}' has no Cart", Describe(), _prefab->Path());
    return;
  }
  // The level's finish fight begins where this cart's route ends.
  if (auto* finish = transform().Root().gameObject().GetComponentInChildren<FinishStarter>(true)) {
    finish->SetCart(_cart.Get());
  }
}

}  // namespace game
