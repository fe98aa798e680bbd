#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// The root of the player's squad: what the camera, the zones and the cart follow.
class Player final : public engine::Component {
 public:
  /// The player enabled last, while it lives.
  static Player* Instance() { return _instance.Get(); }

  /// The first squad member's transform while there is one, else the player's own.
  engine::Transform& CenterTransform() const;

  static void DeclareFields(engine::FieldList<Player>&) {}

 protected:
  void OnEnable() override;

 private:
  static inline engine::Handle<Player> _instance;

  // Follows the squad's first member once the squad exists.
  engine::Handle<engine::Transform> _firstUnitTransform;
};

}  // namespace game
