#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/core/Enum.h"

namespace engine {

class AnimationClip;

SE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

/// A value transitions test. Bools and triggers hold 0 or 1.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.0f;

  static void DeclareFields(FieldList<AnimatorParameter>& fields);
};

/// If / IfNot: a bool or trigger is set / not set; the others compare with the threshold.
SE_ENUM(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;

  static void DeclareFields(FieldList<AnimatorCondition>& fields);
};

/// A way from one state (or any state) to another, taken when all its
/// conditions hold (and, with an exit time, once the state has played that
/// far). The triggers it tests are used up when it is taken.
struct AnimatorTransition {
  std::string from;  // empty: any state (never the state it leads to)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of `from`; loops count on (1.5 is half way through the second)
  float duration = 0.0f;  // seconds over which the two states blend; 0 cuts

  static void DeclareFields(FieldList<AnimatorTransition>& fields);
};

struct AnimatorState {
  std::string name;
  Handle<AnimationClip> clip;  // none: a still pose lasting a second
  float speed = 1.0f;

  static void DeclareFields(FieldList<AnimatorState>& fields);
};

/// A state machine of its own; layers add their motions up, each by its weight.
struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  static void DeclareFields(FieldList<AnimatorLayer>& fields);
};

/// The states, transitions and parameters an Animator runs; shared by every
/// animator that uses it, which keeps its own parameter values and state.
class AnimatorController : public Asset {
 public:
  const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
  const std::vector<AnimatorLayer>& Layers() const { return _layers; }

  AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
  AnimatorController& AddLayer(AnimatorLayer layer);

  static void DeclareFields(FieldList<AnimatorController>& fields);

 private:
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorLayer> _layers;
};

}  // namespace engine
