#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class Damageable;
class WorldProgressBar;

/// Shows a Damageable's health on the progress bar of its own object.
class DamagableProgressBar final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<DamagableProgressBar>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void UpdateBar(int value);
  void OnAlive();

  /// None: the Damageable on this object or above it.
  engine::Handle<Damageable> _damagable;
  engine::Handle<WorldProgressBar> _progressbar;
  engine::ListenerToken _hpToken;
  engine::ListenerToken _aliveToken;
};

}  // namespace game
