#pragma once

#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"
#include "game/economy/ICollector.h"

namespace game {

/// Carried by a squad character: takes the coins its trigger touches.
class CurrencyCollector final : public engine::Component, public engine::ContactReceiver, public ICollector {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
