#pragma once

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/combat/DamageableTeam.h"
#include "game/core/events/EventDisposal.h"
#include "game/economy/SquadCount.h"
#include "game/economy/UpgradeContainer.h"

namespace engine {
class Template;
}

namespace game {

class ShopItem;
class SquadJoiner;
class SquadMovement;
class SquadPositions;

/// The player's squad: its members in join order, the order deciding each member's slot in
/// the formation. It starts a level with as many default characters as the squad-size
/// upgrade allows, and a squad-size purchase before play adds the difference at once.
class Squad final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<Squad>& fields);

  /// After each merge pass; raised by SquadMerger.
  engine::Listeners<> Merged;

  /// After a member was appended to Joiners: listeners already see it listed.
  engine::Listeners<SquadJoiner&>& Joined() { return _joined; }
  /// After a member was taken out of Joiners.
  engine::Listeners<SquadJoiner&>& Leaved() { return _leaved; }
  /// After a member was created because a squad-size upgrade was bought.
  engine::Listeners<SquadJoiner&>& CreatedFromUpgrade() { return _createdFromUpgrade; }

  DamageableTeam Team() const { return _team; }
  game::SquadPositions* SquadPositions() const { return _squadPositions.Get(); }
  /// The SquadMovement of this object, once created.
  SquadMovement* Movement() const { return _movement.Get(); }
  /// The members in join order; a member's index is its slot.
  const std::vector<engine::Handle<SquadJoiner>>& Joiners() const { return _joiners; }
  /// List index of `joiner`, -1 when it is no member.
  int IndexOf(const SquadJoiner& joiner) const;
  /// The character of merge level 0. Throws std::runtime_error when MergeConfig has no level.
  const engine::Template& DefaultJoiner() const;

  /// Appends a member, then raises Joined. Reached through SquadJoiner::Attach.
  void Add(SquadJoiner& joiner);
  /// Takes a member out (later members move up one slot), then raises Leaved. Reached
  /// through SquadJoiner::Detach.
  void Remove(SquadJoiner& joiner);
  /// A new member copied from `prefab`, a sibling of this object (so the squad's body does
  /// not carry it), standing on its slot. Throws std::runtime_error, leaving nothing
  /// behind, when the template's root has no SquadJoiner.
  SquadJoiner& ForceCreateAndAttach(const engine::Template& prefab);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _upgradeSubscription.Dispose(); }
  void Start() override;

 private:
  friend class SquadJoiner;

  // A member destroyed without leaving: forgotten without notifications, so the list never
  // holds a dead entry and a level being torn down is not reported lost.
  void Forget(const SquadJoiner& joiner);
  void OnCountUpgraded(SquadCount* const& upgrade);
  int CurrentCount() const;

  DamageableTeam _team = DamageableTeam::Player;
  engine::Handle<game::SquadPositions> _squadPositions;
  engine::Handle<ShopItem> _countsUpgrades;

  engine::Handle<SquadMovement> _movement;
  std::vector<engine::Handle<SquadJoiner>> _joiners;
  std::unique_ptr<UpgradeContainer<SquadCount>> _countsContainer;
  EventDisposal _upgradeSubscription;
  engine::Listeners<SquadJoiner&> _joined;
  engine::Listeners<SquadJoiner&> _leaved;
  engine::Listeners<SquadJoiner&> _createdFromUpgrade;
};

}  // namespace game
