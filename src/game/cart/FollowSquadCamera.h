#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class Player;

/// A stand-in for the gameplay camera rig: keeps this object (the camera) at `Offset` from the
/// player's squad, easing after it, and keeps the authored rotation, so it looks down the
/// route from high behind. A new squad (a level load) is jumped to at once.
class FollowSquadCamera final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<FollowSquadCamera>& fields);

 protected:
  void LateUpdate() override;

 private:
  glm::vec3 _offset{0.0f, 18.0f, -20.0f};
  /// Seconds to close most of the gap (about 63 %); 0 or less sticks to the squad.
  float _followTime = 0.3f;

  engine::Handle<Player> _followed;
};

}  // namespace game
