#pragma once

#include <glm/vec3.hpp>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class AIFollowPlayer;
class AILookAt;

/// The rise of a freshly spawned enemy into the arena: straight up to TargetYPos, facing its
/// target all the way. The rise runs to its end whatever happens to the enemy's health.
class AIMoveToStartPoint final : public engine::Component {
 public:
  struct Callbacks {
    engine::CallbackList StartMoving;
    engine::CallbackList EndMoving;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  float TargetYPos = 0.0f;
  /// World units per second; zero or less rises at once.
  float MovementSpeed = 1.0f;

  /// Begins the rise. Only the height changes: `position` is the wave's layout point, which
  /// the wave has already placed the enemy at.
  void StartMoveTo(glm::vec3 position);
  bool IsMoving() const { return _isMove; }
  Callbacks& Events() { return _events; }

  static void DeclareFields(engine::FieldList<AIMoveToStartPoint>& fields);

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void SetHeight(float y);
  void EndMove();

  Callbacks _events;

  engine::Handle<AIFollowPlayer> _followPlayer;
  engine::Handle<AILookAt> _lookAt;
  engine::Tween _rise;
  bool _isMove = false;
};

}  // namespace game
