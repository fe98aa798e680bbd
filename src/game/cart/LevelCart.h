#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

class Cart;

/// Where a level's cart starts: as the level starts, a copy of the cart template is put here,
/// as a child, and given the route authored on this object's MoveToPath, so one cart template
/// serves every level's route.
class LevelCart final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<LevelCart>& fields);

  /// The cart put here; null before the start and once it is gone.
  game::Cart* Cart() const { return _cart.Get(); }

 protected:
  void Start() override;

 private:
  engine::Handle<const engine::Template> _prefab;
  engine::Handle<game::Cart> _cart;
};

}  // namespace game
