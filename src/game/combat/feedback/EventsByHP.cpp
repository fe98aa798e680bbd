/*
 * Fires content callbacks when health figures meet the threshold of an entry. The two lists work
 * separately: EvaluateMaxHP walks TriggerByMaxHP at start and on each maximum change, OnTakeDamage
 * walks TriggerByLossingHP on each hit. Only the second reads and sets IsAlreadyTrigered.
 */
#include "game/combat/feedback/EventsByHP.h"

#include "engine/content/ClassRegistry.h"
#include "game/combat/Damageable.h"
#include "game/combat/feedback/ResolveDamageable.h"

namespace game {

SE_CLASS(EventsByHP, engine::Component);

void EventsByHP::Data::DeclareFields(engine::FieldList<Data>& fields) {
  // An entry of TriggerByLossingHP whose flag is already true in content never fires, as nothing
  // here sets it back.
  fields.Add("TriggeredEvent", &Data::TriggeredEvent)
      .Add("Value", &Data::Value)
      .Add("IsAlreadyTrigered", &Data::IsAlreadyTrigered);
}

void EventsByHP::DeclareFields(engine::FieldList<EventsByHP>& fields) {
  fields.Add("TriggerByMaxHP", &EventsByHP::TriggerByMaxHP)
      .Add("TriggerByLossingHP", &EventsByHP::TriggerByLossingHP)
      .Add("AttachedDamageable", &EventsByHP::AttachedDamageable);
}

void EventsByHP::Awake() { AttachedDamageable = ResolveDamageable(AttachedDamageable, *this); }

void EventsByHP::OnEnable() {
  if (Damageable* damageable = AttachedDamageable.Get()) {
    _maxHpToken = damageable->MaxHPChanged().Add(this, &EventsByHP::OnMaxHPChanged);
    _damageToken = damageable->TakeDamage().Add(this, &EventsByHP::OnTakeDamage);
  }
}

void EventsByHP::OnDisable() {
  if (Damageable* damageable = AttachedDamageable.Get()) {
    damageable->MaxHPChanged().Remove(_maxHpToken);
    damageable->TakeDamage().Remove(_damageToken);
  }
}

// A maximum settled before the listener was added is not reported to it, so it is checked once
// here.
void EventsByHP::Start() { EvaluateMaxHP(); }

void EventsByHP::OnMaxHPChanged(int /*difference*/) { EvaluateMaxHP(); }

void EventsByHP::EvaluateMaxHP() {
  const Damageable* damageable = AttachedDamageable.Get();
  if (!damageable) return;
  for (Data& entry : TriggerByMaxHP) {
    // No flag is consulted: with Value 100, maximums of 120 and then 150 fire the entry twice.
    if (damageable->MAXHp() >= entry.Value) entry.TriggeredEvent.Invoke();
  }
}

// Raised before the hit is taken off, so HP is still the value before this hit.
void EventsByHP::OnTakeDamage(int /*lost*/) {
  const Damageable* damageable = AttachedDamageable.Get();
  if (!damageable) return;
  for (Data& entry : TriggerByLossingHP) {
    if (entry.Value >= damageable->HP() && !entry.IsAlreadyTrigered) {
      // Set before the call, so that a callback which hurts the same Damageable again does not
      // fire this entry a second time.
      entry.IsAlreadyTrigered = true;
      entry.TriggeredEvent.Invoke();
    }
  }
}

}  // namespace game
