/*
 * Exposes a controller's data, from its parameters and layers down to each transition's
 * conditions, to the engine's field system by name, and lets code build the same structure through
 * two chained calls. Each type lists its own fields; the lists nest as the types do.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(AnimatorController, Asset);

void AnimatorParameter::DeclareFields(FieldList<AnimatorParameter>& fields) {
  fields.Add("name", &AnimatorParameter::name)
      .Add("type", &AnimatorParameter::type)
      .Add("defaultValue", &AnimatorParameter::defaultValue);
}

void AnimatorCondition::DeclareFields(FieldList<AnimatorCondition>& fields) {
  fields.Add("parameter", &AnimatorCondition::parameter)
      .Add("mode", &AnimatorCondition::mode)
      .Add("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::DeclareFields(FieldList<AnimatorTransition>& fields) {
  // The strings are separate from the member names, so renaming a member leaves its key alone,
  // while a new member stays out of the field list until it is added here.
  fields.Add("from", &AnimatorTransition::from)
      .Add("to", &AnimatorTransition::to)
      .Add("conditions", &AnimatorTransition::conditions)
      .Add("hasExitTime", &AnimatorTransition::hasExitTime)
      .Add("exitTime", &AnimatorTransition::exitTime)
      .Add("duration", &AnimatorTransition::duration);
}

void AnimatorState::DeclareFields(FieldList<AnimatorState>& fields) {
  fields.Add("name", &AnimatorState::name).Add("clip", &AnimatorState::clip).Add("speed", &AnimatorState::speed);
}

void AnimatorLayer::DeclareFields(FieldList<AnimatorLayer>& fields) {
  fields.Add("name", &AnimatorLayer::name)
      .Add("weight", &AnimatorLayer::weight)
      .Add("defaultState", &AnimatorLayer::defaultState)
      .Add("states", &AnimatorLayer::states)
      .Add("transitions", &AnimatorLayer::transitions);
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
  // Growing the vector may move its elements, so a reference into Parameters() must not be kept
  // across this call.
  _parameters.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddLayer(AnimatorLayer layer) {
  // The layer is taken by value and moved in: finish its states and transitions first, as later
  // changes to the caller's copy do not reach the controller.
  _layers.push_back(std::move(layer));
  return *this;
}

void AnimatorController::DeclareFields(FieldList<AnimatorController>& fields) {
  fields.Add("_parameters", &AnimatorController::_parameters).Add("_layers", &AnimatorController::_layers);
}

}  // namespace engine
