#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class Animator;
}

namespace game {

class Character;
class Squad;

/// Poses a character: idle once it belongs to a squad, running while the player holds the
/// stick deflected and shooting while its gun fires, the death pose when it dies and the
/// cheer when the level is won (after which it holds that pose).
class CharacterAnimator final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  /// The controller's flags.
  static constexpr const char* IsShoot = "IsShoot";
  static constexpr const char* IsMove = "IsMove";
  /// The animation event at the end of a hit reaction: the character walks on.
  static constexpr const char* EndTakingDamageEvent = "A_EndTakingDamage";

  static void DeclareFields(engine::FieldList<CharacterAnimator>& fields);

  void A_EndTakingDamage();
  void OnAnimationEvent(const std::string& name) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool IsInSquad() const;
  void Play(const char* state);
  void OnDied() { Play("Death"); }
  void OnJoined(Squad&) { Play("Idle"); }
  void OnWin();

  engine::Handle<Character> _attachedCharacter;
  engine::Handle<engine::Animator> _animator;

  bool _isMove = true;
  engine::ListenerToken _onDeath;
  engine::ListenerToken _onJoined;
  EventDisposal _onWin;
};

}  // namespace game
