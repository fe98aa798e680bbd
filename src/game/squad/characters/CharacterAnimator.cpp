/*
 * Drives a character's animator in two ways: events play whole states, while Update sets the run
 * and shoot flags each frame. The listeners for death, joining and the win are added in OnEnable
 * and removed in OnDisable. Only a living squad member has its flags written, so a free or dead
 * character keeps the ones it last had. A win clears `_isMove`, which nothing sets again, so the
 * flags stay as they are from then on.
 */
#include "game/squad/characters/CharacterAnimator.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/animation/Animator.h"
#include "engine/content/ClassRegistry.h"
#include "game/combat/Damageable.h"
#include "game/combat/guns/Gun.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"
#include "game/squad/SquadMovement.h"
#include "game/squad/TorsionInputProvider.h"
#include "game/squad/characters/Character.h"

namespace game {
namespace {

// Below this squared distance two stick values are the same.
constexpr float kStillStick = 1e-10f;

// The stick of the squad `joiner` belongs to; null when there is none.
const TorsionInputProvider* StickOf(const SquadJoiner& joiner) {
  // Each link may be missing, so any gap in the chain gives null.
  const Squad* squad = joiner.AttachedSquad();
  const SquadMovement* movement = squad ? squad->Movement() : nullptr;
  return movement ? movement->InputProvider() : nullptr;
}

}  // namespace

SE_CLASS(CharacterAnimator, engine::Component);

void CharacterAnimator::DeclareFields(engine::FieldList<CharacterAnimator>& fields) {
  fields.AddRequired("AttachedCharacter", &CharacterAnimator::_attachedCharacter)
      .AddRequired("Animator", &CharacterAnimator::_animator);
}

void CharacterAnimator::A_EndTakingDamage() {
  // The hit reaction's end reaches back into the character, which lifts the block on its movement.
  if (Character* character = _attachedCharacter.Get()) character->ResumeMovement();
}

void CharacterAnimator::OnAnimationEvent(const std::string& name) {
  if (name == EndTakingDamageEvent) A_EndTakingDamage();
}

void CharacterAnimator::Start() {
  // Covers a character that already has a squad by now; a later join gets the same pose through
  // OnJoined.
  if (IsInSquad()) Play("Idle");
}

void CharacterAnimator::OnEnable() {
  // The tokens are kept so that OnDisable can take these same listeners off again.
  if (Character* character = _attachedCharacter.Get()) {
    if (Damageable* damageable = character->Damageable1()) _onDeath = damageable->OnDeath().Add(this, &CharacterAnimator::OnDied);
    if (SquadJoiner* joiner = character->Joiner()) _onJoined = joiner->JoinedToSquad().Add(this, &CharacterAnimator::OnJoined);
  }
  AddTo(EventManager::Add(MainEnumEvent::Win, this, &CharacterAnimator::OnWin), _onWin);
}

void CharacterAnimator::OnDisable() {
  if (Character* character = _attachedCharacter.Get()) {
    if (Damageable* damageable = character->Damageable1()) damageable->OnDeath().Remove(_onDeath);
    if (SquadJoiner* joiner = character->Joiner()) joiner->JoinedToSquad().Remove(_onJoined);
  }
  _onWin.Dispose();
}

void CharacterAnimator::Update() {
  const Character* character = _attachedCharacter.Get();
  engine::Animator* animator = _animator.Get();
  if (!_isMove || !character || !animator) return;
  const Damageable* damageable = character->Damageable1();
  const SquadJoiner* joiner = character->Joiner();
  if (!damageable || !damageable->IsAlive() || !joiner || !joiner->AttachedSquad()) return;
  const TorsionInputProvider* stick = StickOf(*joiner);
  // No stick counts as a centred one. The test below uses the squared length, so a deflection of
  // 0.001 (1e-6) runs and one of 0.000001 (1e-12) stands.
  const glm::vec2 value = stick ? stick->Value() : glm::vec2(0.0f);
  // Every member runs while the stick is held, even when a modifier holds the squad still.
  animator->SetBool(IsMove, glm::dot(value, value) >= kStillStick);
  const Gun* gun = character->Gun1();
  // Written on every pass, so a character without a gun has the flag cleared, not left over.
  animator->SetBool(IsShoot, gun && gun->IsAutoShot());
}

bool CharacterAnimator::IsInSquad() const {
  const Character* character = _attachedCharacter.Get();
  const SquadJoiner* joiner = character ? character->Joiner() : nullptr;
  return joiner && joiner->AttachedSquad();
}

void CharacterAnimator::Play(const char* state) {
  if (engine::Animator* animator = _animator.Get()) animator->Play(state, 0);
}

void CharacterAnimator::OnWin() {
  Play("Finish");
  _isMove = false;
}

}  // namespace game
