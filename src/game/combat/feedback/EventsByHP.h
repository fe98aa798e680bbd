#pragma once

#include <vector>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class Damageable;

/// Content callbacks at health thresholds: a maximum that reaches a value (fired on every
/// evaluation that meets it: at start and on each maximum change), and a loss that brings the
/// health down to a value (fired once per scene load).
class EventsByHP final : public engine::Component {
 public:
  struct Data {
    engine::CallbackList TriggeredEvent;
    int Value = 0;
    bool IsAlreadyTrigered = false;
    static void DeclareFields(engine::FieldList<Data>& fields);
  };

  static void DeclareFields(engine::FieldList<EventsByHP>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void EvaluateMaxHP();
  void OnMaxHPChanged(int difference);
  void OnTakeDamage(int lost);

  std::vector<Data> TriggerByMaxHP;
  std::vector<Data> TriggerByLossingHP;
  /// None: the Damageable on this object or above it.
  engine::Handle<Damageable> AttachedDamageable;

  engine::ListenerToken _maxHpToken;
  engine::ListenerToken _damageToken;
};

}  // namespace game
