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

  /// What the camera, the zones and the cart follow: the player's own transform until the
  /// squad exists to offer its first member's.
  engine::Transform& CenterTransform() const { return transform(); }

  static void DeclareFields(engine::FieldList<Player>&) {}

 protected:
  void OnEnable() override;

 private:
  static inline engine::Handle<Player> _instance;
};

}  // namespace game
