#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class Gun;

/// Starts its gun's automatic fire once a level is being played, once per life: a pooled
/// enemy shown again starts again. It never stops the gun.
class ShotingEnemy final : public engine::Component {
 public:
  bool IsActivated() const { return _isActivated; }

 protected:
  void Awake() override;
  void OnEnable() override { _isActivated = false; }
  void Update() override;

 private:
  engine::Handle<Gun> _gun;
  bool _isActivated = false;
};

}  // namespace game
