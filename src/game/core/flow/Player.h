#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Squad;

/// The root of the player's squad: what the camera, the zones and the cart follow.
class Player final : public engine::Component {
 public:
  /// The player enabled last, while it lives.
  static Player* Instance() { return _instance.Get(); }

  /// The squad on this object, taken on creation; null without one.
  Squad* AttachedSquad() const { return _attachedSquad.Get(); }
  /// What the camera, the zones and the cart follow: the squad's first member, or this
  /// object's own transform while the squad is empty (or there is none). Read from the
  /// member list each time, so it is the new leader from the moment one joins or leaves.
  engine::Transform& CenterTransform() const;

  static void DeclareFields(engine::FieldList<Player>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static inline engine::Handle<Player> _instance;

  engine::Handle<Squad> _attachedSquad;
};

}  // namespace game
