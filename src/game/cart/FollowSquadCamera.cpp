/*
 * Moves its object after the squad in LateUpdate, so that the squad's movement in this frame's
 * Update is already included.
 */
#include "game/cart/FollowSquadCamera.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/flow/Player.h"

namespace game {

SE_CLASS(FollowSquadCamera, engine::Component);

void FollowSquadCamera::DeclareFields(engine::FieldList<FollowSquadCamera>& fields) {
  fields.Add("Offset", &FollowSquadCamera::_offset).Add("FollowTime", &FollowSquadCamera::_followTime);
}

void FollowSquadCamera::LateUpdate() {
  Player* player = Player::Instance();
  if (!player) return;
  const glm::vec3 goal = player->transform().Position() + _offset;
  // With a frame of 0.02 s and a follow time of 0.3 s, one frame closes 1 - exp(-0.0667), about 6
  // % of the gap.
  const auto dt = static_cast<float>(world()->time().DeltaTime());
  // The follow time test also keeps the easing below from dividing by zero.
  if (_followed != player || _followTime <= 0.0f) {
    _followed = player;
    transform().SetPosition(goal);
    return;
  }
  // Frame-rate independent easing.
  transform().SetPosition(glm::mix(transform().Position(), goal, 1.0f - std::exp(-dt / _followTime)));
}

}  // namespace game
