#include "game/cart/camera/CameraSetterBySquad.h"

#include <spdlog/spdlog.h>

#include "engine/camera/CameraTargetGroup.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/Player.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"

namespace game {

SE_CLASS(CameraSetterBySquad, engine::Component);

namespace {

// Whether the group lists exactly the squad's members, in their order.
bool Matches(const engine::CameraTargetGroup& group, const Squad& squad) {
  const auto members = group.Members();
  const auto& joiners = squad.Joiners();
  if (members.size() != joiners.size()) return false;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const SquadJoiner* joiner = joiners[i].Get();
    if (!joiner || members[i].object.Get() != &joiner->gameObject()) return false;
  }
  return true;
}

}  // namespace

void CameraSetterBySquad::DeclareFields(engine::FieldList<CameraSetterBySquad>& fields) {
  fields.Add("_weightByElement", &CameraSetterBySquad::_weightByElement)
      .Add("_radiusByElement", &CameraSetterBySquad::_radiusByElement);
}

void CameraSetterBySquad::Awake() {
  _group = gameObject().GetComponent<engine::CameraTargetGroup>();
  if (!_group) spdlog::error("{} has no CameraTargetGroup on its object: it frames nothing", Describe());
}

void CameraSetterBySquad::Update() {
  engine::CameraTargetGroup* group = _group.Get();
  const Player* player = Player::Instance();
  const Squad* squad = player ? player->AttachedSquad() : nullptr;
  // Compared member by member, not by count alone: a death and a recruit in one frame
  // keep the count but change who is framed.
  if (!group || !squad || Matches(*group, *squad)) return;
  group->Clear();
  for (const auto& member : squad->Joiners()) {
    if (SquadJoiner* joiner = member.Get()) group->Add(joiner->transform(), _weightByElement, _radiusByElement);
  }
}

}  // namespace game
