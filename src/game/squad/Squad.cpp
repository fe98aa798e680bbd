/*
 * Keeps the ordered member list and fills it. Start and the count upgrade both create members
 * through ForceCreateAndAttach, which instantiates a template and hands the copy to
 * SquadJoiner::Attach; that calls back into Add, so the list and the joiner's own squad handle
 * change together. Leaving runs the same way from SquadJoiner::Detach into Remove, while Forget
 * drops a destroyed member silently.
 */
#include "game/squad/Squad.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/flow/LevelPlay.h"
#include "game/economy/ShopItem.h"
#include "game/squad/MergeConfig.h"
#include "game/squad/SquadJoiner.h"
#include "game/squad/SquadMovement.h"
#include "game/squad/SquadPositions.h"
#include "game/squad/TorsionInputProvider.h"

namespace game {

SE_CLASS(Squad, engine::Component);

void Squad::DeclareFields(engine::FieldList<Squad>& fields) {
  fields.Add("Team", &Squad::_team)
      .AddRequired("SquadPositions", &Squad::_squadPositions)
      .AddRequired("CountsUpgrades", &Squad::_countsUpgrades);
}

void Squad::Awake() {
  _movement = gameObject().GetComponent<SquadMovement>();
  // Content cannot leave it empty; a squad made from code without it starts with nobody.
  if (ShopItem* item = _countsUpgrades.Get()) _countsContainer = item->GetContainer<SquadCount>();
}

void Squad::OnEnable() {
  if (_countsContainer) AddTo(_countsContainer->Upgraded.Add(this, &Squad::OnCountUpgraded), _upgradeSubscription);
}

void Squad::Start() {
  // Read afresh before every creation, as a member's arrival may change it.
  for (int i = 0; i < CurrentCount(); ++i) ForceCreateAndAttach(DefaultJoiner());
}

int Squad::CurrentCount() const {
  const SquadCount* count = _countsContainer ? _countsContainer->CurrentUpgrade() : nullptr;
  return count ? count->Count : 0;
}

void Squad::OnCountUpgraded(SquadCount* const& upgrade) {
  // A purchase during play counts from the next level on.
  if (IsLevelPlayed() || !upgrade || !_countsContainer->Holder()) return;
  // The holder stores the new level before it announces it; the first level has no previous
  // one to add to.
  const int previousIndex = _countsContainer->CurrentUpgradeIndex() - 1;
  const std::vector<SquadCount*>& ladder = _countsContainer->Upgrades();
  if (previousIndex < 0 || previousIndex >= static_cast<int>(ladder.size())) return;
  // With ladder counts 3, 5 and 8, reaching index 2 gives 8 - 5 = 3 new members. A step that does
  // not raise the count adds nobody, as the loop then never runs.
  const int added = upgrade->Count - ladder[static_cast<std::size_t>(previousIndex)]->Count;
  for (int i = 0; i < added; ++i) {
    SquadJoiner& member = ForceCreateAndAttach(DefaultJoiner());
    _createdFromUpgrade.Invoke(member);
  }
}

int Squad::IndexOf(const SquadJoiner& joiner) const {
  for (std::size_t i = 0; i < _joiners.size(); ++i) {
    if (_joiners[i] == &joiner) return static_cast<int>(i);
  }
  return -1;
}

const engine::Template& Squad::DefaultJoiner() const {
  const MergeConfig& config = MergeConfig::Instance();
  if (config.Levels.empty()) throw std::runtime_error(config.Path() + ": Levels is empty, so the squad has no character");
  return *config.Levels.front().Prefab;
}

void Squad::Add(SquadJoiner& joiner) {
  // A repeated Add is ignored, so a member holds a single slot and Joined is not raised again for
  // it.
  if (IndexOf(joiner) >= 0) return;
  _joiners.emplace_back(&joiner);
  _joined.Invoke(joiner);
}

void Squad::Remove(SquadJoiner& joiner) {
  const int index = IndexOf(joiner);
  if (index < 0) return;
  // The entry goes before Leaved is raised: SquadLoseChecker tests the list for emptiness inside
  // that notification and would miss the last departure otherwise.
  _joiners.erase(_joiners.begin() + index);
  _leaved.Invoke(joiner);
}

void Squad::Forget(const SquadJoiner& joiner) {
  const int index = IndexOf(joiner);
  if (index >= 0) _joiners.erase(_joiners.begin() + index);
}

SquadJoiner& Squad::ForceCreateAndAttach(const engine::Template& prefab) {
  engine::Transform* parent = transform().Parent();
  engine::GameObject& copy =
      parent ? engine::Instantiate(prefab, *parent) : engine::Instantiate(prefab, *gameObject().GetScene());
  // glm::quat takes w first, so this is the identity rotation. The position is provisional, since
  // the slot is unknown until the copy has joined.
  copy.transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  SquadJoiner* joiner = copy.GetComponent<SquadJoiner>();
  if (!joiner) {
    world()->Destroy(copy);
    throw std::runtime_error(prefab.Path() + ": a squad member's template needs a SquadJoiner on its root");
  }
  // Attaching has to precede the placement below, because GetWorldPosition needs the joiner's
  // squad and index and would otherwise return the copy's current position. Listeners that run
  // during Attach therefore see the member before it is moved to its slot.
  joiner->Attach(*this);
  copy.transform().SetPosition(game::SquadPositions::GetWorldPosition(*joiner));
  return *joiner;
}

}  // namespace game
