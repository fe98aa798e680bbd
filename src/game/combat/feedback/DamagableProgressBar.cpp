/*
 * Feeds a Damageable's health into the WorldProgressBar on the same object. Awake resolves both
 * handles, OnEnable and OnDisable add and remove the two listeners, and Start, revives and health
 * notifications all end in UpdateBar, the one place that draws on the bar.
 */
#include "game/combat/feedback/DamagableProgressBar.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Damageable.h"
#include "game/combat/feedback/ResolveDamageable.h"
#include "game/combat/feedback/WorldProgressBar.h"

namespace game {

SE_CLASS(DamagableProgressBar, engine::Component);

void DamagableProgressBar::DeclareFields(engine::FieldList<DamagableProgressBar>& fields) {
  fields.Add("_damagable", &DamagableProgressBar::_damagable);
}

void DamagableProgressBar::Awake() {
  _damagable = ResolveDamageable(_damagable, *this);
  _progressbar = gameObject().GetComponent<WorldProgressBar>();
  if (!_progressbar) spdlog::error("{} has no WorldProgressBar beside it: the health shows nowhere", Describe());
}

// A revive (a pooled enemy taken again) fills the health without an HP notification, so the
// bar listens to it too; else it would come back empty.
void DamagableProgressBar::OnEnable() {
  if (Damageable* damagable = _damagable.Get()) {
    _hpToken = damagable->OnHPChange().Add(this, &DamagableProgressBar::UpdateBar);
    _aliveToken = damagable->OnAlive().Add(this, &DamagableProgressBar::OnAlive);
  }
}

void DamagableProgressBar::OnDisable() {
  if (Damageable* damagable = _damagable.Get()) {
    damagable->OnHPChange().Remove(_hpToken);
    damagable->OnAlive().Remove(_aliveToken);
  }
}

// The listeners report only later events, so the bar gets its first maximum and value here.
void DamagableProgressBar::Start() {
  if (const Damageable* damagable = _damagable.Get()) UpdateBar(damagable->HP());
}

void DamagableProgressBar::OnAlive() {
  if (const Damageable* damagable = _damagable.Get()) UpdateBar(damagable->HP());
}

void DamagableProgressBar::UpdateBar(int value) {
  const Damageable* damagable = _damagable.Get();
  WorldProgressBar* bar = _progressbar.Get();
  if (!damagable || !bar) return;
  // The maximum goes in first, because Show divides by it: value 50 with maximum 200 fills 0.25.
  // SetUp ignores an unchanged maximum, so Show must still follow; when the maximum did change,
  // SetUp draws HP() and Show then draws the notified value over it.
  bar->SetUp(static_cast<float>(damagable->MAXHp()), static_cast<float>(damagable->HP()));
  bar->Show(static_cast<float>(value));
}

}  // namespace game
