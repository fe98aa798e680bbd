#pragma once

#include <string_view>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"

namespace game {

class Damageable;
class Squad;

/// A character's membership of a squad. A free character (no squad) keeps the side its
/// template gives it; a member fights on the squad's side and pulls in every enabled free
/// character its collider touches; a character that left is neutral and immortal.
class SquadJoiner final : public engine::Component, public engine::ContactReceiver {
 public:
  /// Tracked variable: free characters pulled into a squad.
  static constexpr std::string_view RecruitsAnalyticsKey = "Squad Recruits";

  struct Callbacks {
    engine::CallbackList OnJoinedToSquad;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  static void DeclareFields(engine::FieldList<SquadJoiner>& fields);

  Callbacks Events;

  /// Raised last when this character joins, after the squad's Joined and OnJoinedToSquad.
  engine::Listeners<Squad&>& JoinedToSquad() { return _joinedToSquad; }

  /// Null for a free character.
  Squad* AttachedSquad() const { return _attachedSquad.Get(); }
  /// The member's list index, which is also its slot; -1 for a free character.
  int IndexInSquad() const;
  /// The merge level of the template this character was made from.
  int LevelIndex() const { return _levelIndex; }

  /// Joins `squad`; nothing happens when it is in a squad already.
  void Attach(Squad& squad);
  /// Leaves its squad, if any, and becomes neutral and immortal in every case.
  void Detach();
  /// Destroys this character's object (after Detach, by a merge).
  void DestroyByMerge();

  void OnTriggerEnter(engine::Collider& other) override { Recruit(other); }
  // A free character that was already touching this one when it joined is pulled in too.
  void OnTriggerStay(engine::Collider& other) override { Recruit(other); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Recruit(engine::Collider& other);

  int _levelIndex = 0;

  engine::Handle<Squad> _attachedSquad;
  engine::Handle<Damageable> _damageable;
  engine::Listeners<Squad&> _joinedToSquad;
};

}  // namespace game
