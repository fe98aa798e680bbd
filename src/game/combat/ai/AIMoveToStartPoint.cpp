/*
 * Moves the object to a set height at an even speed and keeps it turned to its target on the way.
 * StartMoveTo sets the moving flag, raises StartMoving and starts a tween on y; when the tween
 * completes, EndMove clears the flag and raises EndMoving. While the flag is set, FixedUpdate
 * calls the AILookAt on the same object, if there is one.
 */
#include "game/combat/ai/AIMoveToStartPoint.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/combat/ai/AIFollowPlayer.h"
#include "game/combat/ai/AILookAt.h"

namespace game {

SE_CLASS(AIMoveToStartPoint, engine::Component);

void AIMoveToStartPoint::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("StartMoving", &Callbacks::StartMoving).Add("EndMoving", &Callbacks::EndMoving);
}

void AIMoveToStartPoint::DeclareFields(engine::FieldList<AIMoveToStartPoint>& fields) {
  fields.Add("TargetYPos", &AIMoveToStartPoint::TargetYPos)
      .Add("MovementSpeed", &AIMoveToStartPoint::MovementSpeed)
      .Add("Events", &AIMoveToStartPoint::_events);
}

void AIMoveToStartPoint::Awake() {
  _followPlayer = gameObject().GetComponent<AIFollowPlayer>();
  _lookAt = gameObject().GetComponent<AILookAt>();
}

// The argument is ignored: the goal is TargetYPos alone.
void AIMoveToStartPoint::StartMoveTo(glm::vec3 /*position*/) {
  // Only the notification is raised; the follower's own IsMove and its mover are left as they are,
  // so this starts no chase.
  if (AIFollowPlayer* follower = _followPlayer.Get()) follower->MovementStateChange.Invoke(true);
  // A second call in mid-rise drops the earlier tween, or two of them would write y at once.
  _rise.Kill();
  _isMove = true;
  _events.StartMoving.Invoke();
  const float from = transform().Position().y;
  // With no speed the height would never be reached, and at the goal there is nothing to tween.
  // Either way the object is placed at once and both events are raised within this call.
  if (MovementSpeed <= 0.0f || from == TargetYPos) {
    SetHeight(TargetYPos);
    EndMove();
    return;
  }
  // Only the height is tweened, so x and z stay wherever anything else puts them.
  _rise = world()->Service<engine::Tweens>()
              .To(gameObject(), [this] { return transform().Position().y; }, [this](float y) { SetHeight(y); },
                  TargetYPos, 1.0f)
              .SetSpeed(MovementSpeed)
              .SetEase(engine::Ease::Linear)
              .OnComplete([this] { EndMove(); });
}

void AIMoveToStartPoint::SetHeight(float y) {
  const glm::vec3 at = transform().Position();
  transform().SetPosition({at.x, y, at.z});
}

void AIMoveToStartPoint::EndMove() {
  // Cleared before the event, so a listener that calls StartMoveTo again keeps its new move; in
  // the other order this line would switch off the turning for it.
  _isMove = false;
  _events.EndMoving.Invoke();
}

void AIMoveToStartPoint::FixedUpdate() {
  if (!_isMove) return;
  if (AILookAt* lookAt = _lookAt.Get()) lookAt->LookAtPlayer();
}

void AIMoveToStartPoint::OnDisable() {
  // Back in the pool mid-rise: the next show starts from a clean state.
  _rise.Kill();
  _isMove = false;
}

}  // namespace game
