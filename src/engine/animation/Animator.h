#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimatorController;

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
  std::string_view name;  // empty without a controller or such a layer
  float length = 0.0f;    // seconds of one play at the state's speed
  /// Plays so far: 0..1 through the first, on past 1 (loops, or a finished clip holding its end).
  float normalizedTime = 0.0f;
  bool loops = false;
};

/// Runs an AnimatorController on the parts (named descendants) of its object:
/// each layer plays one state at a time and moves on by its transitions, which
/// test the parameters set here; clip events reach the object's components
/// that implement AnimationEventReceiver. The pose is applied each LateUpdate,
/// as offsets from the rest pose the parts had when the controller was bound
/// (on first use after it was set).
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  const AnimatorController* Controller() const { return _controller.Get(); }
  /// Returns the parts of the previous controller to their rest pose and
  /// enters every layer's default state.
  void SetController(const AnimatorController* controller);

  float Speed() const { return _speed; }
  /// Multiplies the pace of every state; 0 freezes the pose. Negative counts as 0.
  void SetSpeed(float speed) { _speed = speed; }
  /// Real time instead of scaled time, so that it moves while the game is paused.
  void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

  /// Jumps to a state of `layer` without a blend.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

  /// Set until a transition that tests it is taken, or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  AnimatorStateInfo CurrentState(int layer = 0) const;
  /// Blending from a previous state.
  bool IsInTransition(int layer = 0) const;
  void SetLayerWeight(int layer, float weight);

  static void DeclareFields(FieldList<Animator>& fields);

 protected:
  void LateUpdate() override;

 private:
  struct Impl;

  Impl& Bound() const;

  Handle<const AnimatorController> _controller;
  float _speed = 1.0f;
  bool _unscaledTime = false;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
