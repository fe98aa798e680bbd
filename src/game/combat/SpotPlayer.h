#pragma once

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Once per life, when this object comes onto the visible ground during play: OnSpotStarted
/// at once, OnSpoted `_spotDelay` seconds of game time later (an enemy's warning, then its
/// reaction).
class SpotPlayer final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SpotPlayer>& fields);

  engine::CallbackList OnSpotStarted;
  engine::CallbackList OnSpoted;

  bool IsSpoted() const { return _isSpoted; }

 protected:
  void Update() override;

 private:
  float _spotDelay = 1.0f;
  bool _isSpoted = false;
};

}  // namespace game
