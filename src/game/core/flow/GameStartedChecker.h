#pragma once

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace game {

/// Fires its authored callbacks when a level starts and ends being played; enabled during
/// play, it fires GameStarted at once.
class GameStartedChecker final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<GameStartedChecker>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override { _dispose.Dispose(); }

 private:
  void FireStarted() { GameStarted.Invoke(); }
  void FireEnded() { GameEnded.Invoke(); }

  engine::CallbackList GameStarted;
  engine::CallbackList GameEnded;
  EventDisposal _dispose;
};

}  // namespace game
