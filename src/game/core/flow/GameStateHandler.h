#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/Notification.h"

namespace game {

/// Whether a level is being played (from StartGame to EndGame on the bus) and whether the
/// game is paused, with notifications when play starts and ends.
class GameStateHandler final : public engine::Component {
 public:
  const Notification<> Started;
  const Notification<> Ended;

  bool IsStarted() const { return _isStarted; }
  bool IsPaused() const { return _isPaused; }
  /// Flips IsPaused; `isActive` is what the caller expects it to become.
  void SetPause(bool isActive);

  static void DeclareFields(engine::FieldList<GameStateHandler>& fields);

 protected:
  void Awake() override;
  void OnDestroy() override { _dispose.Dispose(); }

 private:
  void OnGameStarted();
  void OnGameEnded();

  bool _isStarted = false;
  bool _isPaused = false;
  EventDisposal _dispose;
};

}  // namespace game
