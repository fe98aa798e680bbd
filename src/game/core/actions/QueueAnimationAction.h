#pragma once

#include <deque>
#include <string>

#include "game/core/actions/ActionBase.h"

namespace engine {
class Animator;
}

namespace game {

/// Queues a state of an animator to play once the state playing now, and
/// every state queued before, has played through.
class QueueAnimationAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<QueueAnimationAction>& fields);

  void Fire() override;

 private:
  // Waits for the end of the current play, then plays the next queued state.
  engine::Wait Step();

  engine::Handle<engine::Animator> _animation;
  std::string _animationName;

  std::deque<std::string> _queued;
  std::string _waitingOn;  // the state whose play we wait to end
  float _endsAt = 0;       // its normalized time at that end
  bool _running = false;
};

}  // namespace game
