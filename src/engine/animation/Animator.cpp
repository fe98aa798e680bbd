/*
 * Plays the states of an AnimatorController on an object by moving its parts away from a
 * remembered rest pose. Binding resolves the controller's names to indices and records the rest
 * pose; after that LateUpdate advances each layer's clock, delivers clip events, takes at most one
 * transition per layer and writes the summed offsets of the layers to the transforms. Public calls
 * go through Bound, which rebinds when the controller has changed, except while event receivers
 * are running. Parameters are shared by all layers, while each layer has its own current and
 * fading state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/ClassRegistry.h"
#include "engine/core/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

SE_CLASS(Animator, Component);

namespace {

// A parameter of any type is kept as a float: bools and triggers as 0 or 1, integers converted.
// The definition belongs to the controller and is valid only as long as the binding is.
struct Parameter {
  const AnimatorParameter* definition;
  float value;
};

// The parameter is an index into Impl::parameters. BindTransition drops transitions with an
// unresolved one, so the kept conditions can index without a check.
struct Condition {
  int parameter;
  ConditionMode mode;
  float threshold;
};

// A from of -1 comes only from an empty source name; a source name that is not found drops the
// transition instead of turning it into an any-state one.
struct Transition {
  int from;  // -1: any state
  int to;
  std::vector<Condition> conditions;
  const AnimatorTransition* definition;
};

struct BoundState {
  const AnimatorState* definition;
  std::vector<int> channelParts;  // per clip channel: index into the parts

  const AnimationClip* Clip() const { return definition->clip.Get(); }
  // Falls back to one second for a state without a clip or with a zero length, so normalized time
  // has a positive divisor and exit times still work there.
  double Length() const { return Clip() && Clip()->Length() > 0.0f ? Clip()->Length() : 1.0; }
  bool Loops() const { return Clip() && Clip()->Loops(); }
};

// The time is not wrapped when a clip loops. The whole part of the normalized time is thus the
// number of finished plays, which event delivery and exit times depend on.
struct Playing {
  int state = -1;
  double time = 0.0;          // clip seconds
  double eventCursor = -1.0;  // normalized time up to which events were delivered
  unsigned entry = 0;         // changes each time a state is entered
};

// The weight is copied out of the definition, so changing it affects this Animator and not the
// controller that others may share.
struct Layer {
  const AnimatorLayer* definition;
  float weight;
  std::vector<BoundState> states;
  std::vector<Transition> transitions;
  Playing current;
  Playing previous;  // blending out while its state is set
  double blendElapsed = 0.0;
  double blendDuration = 0.0;

  // A value of 2.25 means a quarter into the third play.
  double Normalized(const Playing& p) const { return p.time / states[p.state].Length(); }
  bool Blending() const { return previous.state >= 0; }
};

// One entry per part name, shared by all layers and states, so that their offsets add up on a
// single rest pose.
struct Part {
  Handle<GameObject> object;
  std::string name;
  glm::vec3 restPosition;
  glm::quat restRotation;
  glm::vec3 restScale{1.0f};
  glm::vec3 position{0.0f};  // offsets summed over the layers this frame
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{0.0f};
  // Only parts a clip scales get their scale written, so scale tweens on the others keep working.
  bool scaled = false;
};

int FindState(const Layer& layer, std::string_view name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].definition->name == name) return static_cast<int>(i);
  }
  return -1;
}

bool Holds(const Condition& c, float value) {
  switch (c.mode) {
    case ConditionMode::If: return value != 0.0f;
    case ConditionMode::IfNot: return value == 0.0f;
    case ConditionMode::Greater: return value > c.threshold;
    case ConditionMode::Less: return value < c.threshold;
    // Exact float comparison: it suits integer parameters, while a computed float may miss the
    // threshold by a rounding error.
    case ConditionMode::Equals: return value == c.threshold;
    case ConditionMode::NotEqual: return value != c.threshold;
  }
  return false;
}

}  // namespace

struct Animator::Impl {
  Animator& owner;
  // The layers point into the controller's definitions, so a controller that
  // is gone (or another one) calls for a new binding before they are used.
  Handle<const AnimatorController> boundTo;
  bool bound = false;
  bool boundLive = false;
  bool advancing = false;  // event receivers run: a new controller waits for the next use after
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::vector<Part> parts;

  explicit Impl(Animator& o) : owner(o) {}

  // --- binding -----------------------------------------------------------

  bool Fresh(const Handle<const AnimatorController>& controller) const {
    // The same handle is not enough: if its controller has gone since binding, or is there now and
    // was not then, the stored pointers do not match it and a new binding is due.
    return bound && boundTo == controller && (boundTo.Get() != nullptr) == boundLive;
  }

  void Bind(const Handle<const AnimatorController>& handle) {
    // Must come before the parts are cleared and captured again, or the offsets of the current
    // pose would become part of the new rest pose.
    RestoreRestPose();
    parameters.clear();
    layers.clear();
    parts.clear();
    const AnimatorController* controller = handle.Get();
    boundTo = handle;
    bound = true;
    boundLive = controller != nullptr;
    if (!controller) return;
    // Parameters go first because BindLayer resolves transition conditions against them.
    for (const AnimatorParameter& p : controller->Parameters()) parameters.push_back({&p, p.defaultValue});
    for (const AnimatorLayer& definition : controller->Layers()) layers.push_back(BindLayer(definition));
  }

  Layer BindLayer(const AnimatorLayer& definition) {
    Layer layer{&definition, definition.weight, {}, {}, {}, {}, 0.0, 0.0};
    // All states are bound before the transitions and the default state, which look them up by
    // name.
    for (const AnimatorState& s : definition.states) layer.states.push_back(BindState(s));
    for (const AnimatorTransition& t : definition.transitions) BindTransition(layer, t);
    int start = definition.defaultState.empty() ? 0 : FindState(layer, definition.defaultState);
    if (start < 0) {
      Warn(fmt::format("layer '{}' has no default state '{}'", definition.name, definition.defaultState));
      start = 0;
    }
    // A layer without states keeps -1 as its current state, and Advance and Pose skip it.
    if (!layer.states.empty()) Enter(layer.current, start, 0.0);
    return layer;
  }

  BoundState BindState(const AnimatorState& definition) {
    BoundState state{&definition, {}};
    if (!definition.clip) return state;
    for (const ClipChannel& channel : definition.clip->Channels()) {
      const int part = PartIndex(channel.part);
      if (channel.property == ClipProperty::Scale) parts[static_cast<std::size_t>(part)].scaled = true;
      // This list runs parallel to the clip's channels and Sample uses one index for both, so the
      // channels must not change while the clip is bound.
      state.channelParts.push_back(part);
    }
    return state;
  }

  // Goes on after a problem so that one binding reports every bad name in the transition, and adds
  // the transition only if all of them were resolved.
  void BindTransition(Layer& layer, const AnimatorTransition& definition) {
    Transition t{-1, FindState(layer, definition.to), {}, &definition};
    bool ok = t.to >= 0;
    if (!ok) Warn(fmt::format("layer '{}': transition to unknown state '{}'", layer.definition->name, definition.to));
    if (!definition.from.empty()) {
      t.from = FindState(layer, definition.from);
      if (t.from < 0) {
        Warn(fmt::format("layer '{}': transition from unknown state '{}'", layer.definition->name, definition.from));
        ok = false;
      }
    }
    for (const AnimatorCondition& c : definition.conditions) {
      int p = FindParameter(c.parameter);
      if (p < 0) {
        Warn(fmt::format("layer '{}': transition to '{}' tests unknown parameter '{}'", layer.definition->name,
                         definition.to, c.parameter));
        ok = false;
      }
      t.conditions.push_back({p, c.mode, c.threshold});
    }
    if (ok) layer.transitions.push_back(std::move(t));
  }

  // Returns the existing entry for a name already seen, so the rest pose is read once per binding,
  // before any clip of this binding has moved the part.
  int PartIndex(const std::string& name) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].name == name) return static_cast<int>(i);
    }
    GameObject* object = name.empty() ? &owner.gameObject() : owner.gameObject().Find(name);
    if (object) {
      const Transform& t = object->transform();
      parts.push_back({object, name, t.LocalPosition(), t.LocalRotation(), t.LocalScale()});
    } else {
      // Kept without an object, so each missing name is reported once.
      Warn(fmt::format("no part '{}' under the object", name));
      parts.push_back({nullptr, name, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
    }
    return static_cast<int>(parts.size() - 1);
  }

  void RestoreRestPose() {
    for (Part& part : parts) {
      if (GameObject* o = part.object.Get()) {
        o->transform().SetLocalPosition(part.restPosition);
        o->transform().SetLocalRotation(part.restRotation);
        if (part.scaled) o->transform().SetLocalScale(part.restScale);
      }
    }
  }

  // Names the controller by its path, or by its name when the path is empty.
  void Warn(const std::string& what) const {
    const AnimatorController* live = boundTo.Get();
    std::string controller = !live ? "none" : live->Path().empty() ? live->Name() : live->Path();
    spdlog::warn("Animator on '{}' (controller '{}'): {}", owner.Describe(), controller, what);
  }

  // --- parameters --------------------------------------------------------

  int FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      if (parameters[i].definition->name == name) return static_cast<int>(i);
    }
    return -1;
  }

  // An unknown name or a wrong type warns and gives null, so setters then change nothing and
  // getters return zero or false.
  Parameter* Find(std::string_view name, AnimatorParameterType type) {
    int index = FindParameter(name);
    if (index < 0) {
      Warn(fmt::format("no parameter '{}'", name));
      return nullptr;
    }
    Parameter& p = parameters[static_cast<std::size_t>(index)];
    if (p.definition->type != type) {
      Warn(fmt::format("parameter '{}' is of type {}, not {}", name, EnumName(p.definition->type), EnumName(type)));
      return nullptr;
    }
    return &p;
  }

  float Value(std::string_view name, AnimatorParameterType type) {
    Parameter* p = Find(name, type);
    return p ? p->value : 0.0f;
  }

  void Set(std::string_view name, AnimatorParameterType type, float value) {
    if (Parameter* p = Find(name, type)) p->value = value;
  }

  // --- playing -------------------------------------------------------------

  static void Enter(Playing& playing, int state, double time) {
    playing.state = state;
    playing.time = time;
    // A cursor below zero lets an event at time 0 fire, as delivery skips whatever lies at or
    // before the cursor.
    playing.eventCursor = -1.0;
    // The count tells a restart of the same state from its continued play, which the state index
    // alone cannot.
    ++playing.entry;
  }

  void Advance(double seconds) {
    // While this is set, Bound does not rebind, so a receiver that changes the controller cannot
    // replace the layers this loop is working on.
    advancing = true;
    for (std::size_t i = 0; i < layers.size(); ++i) {
      if (layers[i].current.state < 0) continue;
      AdvanceLayer(i, seconds);
    }
    advancing = false;
    // Posing once after all layers have advanced lets a transition taken in this frame show in it.
    Pose();
  }

  // The order matters: clocks first, then the end of a blend, then events, and transitions last,
  // so that parameters set by event receivers already count for this frame's choice.
  void AdvanceLayer(std::size_t index, double seconds) {
    Layer& layer = layers[index];
    layer.current.time += seconds * layer.states[layer.current.state].definition->speed;
    if (layer.Blending()) {
      layer.previous.time += seconds * layer.states[layer.previous.state].definition->speed;
      layer.blendElapsed += seconds;
      // Ended before the delivery, so a state that has faded out sends no events in its final
      // frame.
      if (layer.blendElapsed >= layer.blendDuration) layer.previous.state = -1;
    }
    // Receivers may play states or set parameters: each delivery re-reads the layer.
    DeliverEvents(index, &Layer::current);
    // Checked again because a receiver may have called Play, which drops the fading state.
    if (layers[index].Blending()) DeliverEvents(index, &Layer::previous);
    if (const Transition* t = Pick(layers[index])) Take(layers[index], *t);
  }

  // Delivers the events after the old cursor up to and including the new time, so adjoining frames
  // neither repeat nor lose one.
  void DeliverEvents(std::size_t index, Playing Layer::*which) {
    const Playing& playing = layers[index].*which;
    const BoundState& state = layers[index].states[playing.state];
    unsigned entry = playing.entry;
    double from = playing.eventCursor;
    double to = layers[index].Normalized(playing);
    (layers[index].*which).eventCursor = to;
    if (!state.Clip()) return;
    // A looping clip passes each event once per play; a single play passes it once.
    double lastRound = state.Loops() ? std::floor(to) : 0.0;
    // Covers each play the frame touched. Going from 0.9 to 2.1, an event at 0.5 fires once, at
    // 1.5, since 0.5 is past and 2.5 is still ahead; an event at 0 fires at 1.0 and 2.0.
    for (double round = std::max(0.0, std::floor(from)); round <= lastRound; ++round) {
      for (const ClipEvent& event : state.Clip()->Events()) {
        double at = round + event.time;
        if (at <= from || at > to) continue;
        Deliver(event.name);
        const Playing& now = layers[index].*which;
        // The receiver has restarted, replaced or ended this play, so its remaining events are
        // dropped.
        if (now.state < 0 || now.entry != entry) return;
      }
    }
  }

  void Deliver(const std::string& name) {
    GameObject& object = owner.gameObject();
    // Goes by index and reads the size anew each time, since a receiver may add components and
    // invalidate an iterator.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
      Component* c = object.Components()[i].get();
      auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
      if (!receiver || !c->IsActiveAndEnabled()) continue;
      Guarded(c, "OnAnimationEvent", [&] { receiver->OnAnimationEvent(name); });
    }
  }

  const Transition* Pick(const Layer& layer) const {
    // Transitions from any state come first, as they usually interrupt (death, a hit).
    for (const Transition& t : layer.transitions) {
      // Skipping the current state as a target keeps a transition whose conditions still hold from
      // restarting its own state every frame.
      if (t.from < 0 && t.to != layer.current.state && Passes(layer, t)) return &t;
    }
    // Among several that pass, the first in definition order wins.
    for (const Transition& t : layer.transitions) {
      if (t.from == layer.current.state && Passes(layer, t)) return &t;
    }
    return nullptr;
  }

  bool Passes(const Layer& layer, const Transition& t) const {
    const AnimatorTransition& d = *t.definition;
    // Compares the unwrapped time, so an exit time of 0.75 blocks only the first three quarters of
    // the first play; at 1.2 a looping state may leave at once.
    if (d.hasExitTime && layer.Normalized(layer.current) < d.exitTime) return false;
    // With no conditions this is true, and the exit time alone decides, if there is one.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Condition& c) {
      return Holds(c, parameters[static_cast<std::size_t>(c.parameter)].value);
    });
  }

  void Take(Layer& layer, const Transition& t) {
    // Triggers stay set until a transition that tests them is taken. As layers share the
    // parameters, a trigger used up here is gone for the layers advanced after this one.
    for (const Condition& c : t.conditions) {
      Parameter& p = parameters[static_cast<std::size_t>(c.parameter)];
      if (p.definition->type == AnimatorParameterType::Trigger) p.value = 0.0f;
    }
    double duration = t.definition->duration;
    if (duration > 0.0) {
      // The copy keeps its time and event cursor, so the old state plays on while it fades. A
      // state still fading from an earlier transition is dropped.
      layer.previous = layer.current;
      layer.blendElapsed = 0.0;
      layer.blendDuration = duration;
    } else {
      layer.previous.state = -1;
    }
    Enter(layer.current, t.to, 0.0);
  }

  void Play(std::string_view name, int layerIndex, float normalizedTime) {
    if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= layers.size()) {
      Warn(fmt::format("no layer {} to play '{}' on", layerIndex, name));
      return;
    }
    Layer& layer = layers[static_cast<std::size_t>(layerIndex)];
    int state = FindState(layer, name);
    if (state < 0) {
      Warn(fmt::format("layer '{}' has no state '{}'", layer.definition->name, name));
      return;
    }
    // Cuts to the state without a blend. The start is a fraction of the clip: 0.5 of a two-second
    // clip begins at one second.
    Enter(layer.current, state, normalizedTime * layer.states[state].Length());
    // Events up to and including the start point count as delivered; a start at 0 keeps the cursor
    // below zero, so an event at 0 still fires.
    if (normalizedTime > 0.0f) layer.current.eventCursor = normalizedTime;
    layer.previous.state = -1;
  }

  // --- pose ----------------------------------------------------------------

  void Pose() {
    // The offsets start from zero each time and are added to the rest pose, not to the last pose,
    // so they do not build up over frames.
    for (Part& part : parts) {
      part.position = glm::vec3(0.0f);
      part.rotation = glm::vec3(0.0f);
      part.scale = glm::vec3(0.0f);
    }
    for (const Layer& layer : layers) {
      if (layer.current.state < 0) continue;
      if (layer.Blending()) {
        // Take sets a previous state only together with a positive duration, so this division is
        // sound. After 0.1 s of a 0.4 s blend the old state counts 0.75 and the new one 0.25.
        auto in = static_cast<float>(layer.blendElapsed / layer.blendDuration);
        Sample(layer, layer.previous, layer.weight * (1.0f - in));
        Sample(layer, layer.current, layer.weight * in);
      } else {
        Sample(layer, layer.current, layer.weight);
      }
    }
    for (const Part& part : parts) {
      GameObject* o = part.object.Get();
      if (!o) continue;
      o->transform().SetLocalPosition(part.restPosition + part.position);
      // The layers' Euler offsets are summed in degrees first and then applied as one rotation in
      // the part's rest frame.
      o->transform().SetLocalRotation(part.restRotation * Transform::EulerRotation(part.rotation));
      if (part.scaled) o->transform().SetLocalScale(part.restScale + part.scale);
    }
  }

  void Sample(const Layer& layer, const Playing& playing, float weight) {
    const BoundState& state = layer.states[playing.state];
    if (!state.Clip() || weight == 0.0f) return;
    double normalized = layer.Normalized(playing);
    // A looping clip uses the fraction, 2.25 becoming 0.25; a single play holds its last pose from
    // 1.0 on.
    auto u = static_cast<float>(state.Loops() ? normalized - std::floor(normalized) : std::min(normalized, 1.0));
    const std::vector<ClipChannel>& channels = state.Clip()->Channels();
    for (std::size_t i = 0; i < channels.size(); ++i) {
      glm::vec3 offset = channels[i].amplitude * (channels[i].Factor(u) * weight);
      Part& part = parts[static_cast<std::size_t>(state.channelParts[i])];
      switch (channels[i].property) {
        case ClipProperty::Position: part.position += offset; break;
        case ClipProperty::Rotation: part.rotation += offset; break;
        case ClipProperty::Scale: part.scale += offset; break;
      }
    }
  }
};

Animator::Animator() : _impl(std::make_unique<Impl>(*this)) {}

// Defined here because destroying the owned Impl needs its complete type.
Animator::~Animator() = default;

// Binds on first use and whenever the binding is out of date. During event delivery it returns the
// old binding, and the next call after the advance picks up the new controller.
Animator::Impl& Animator::Bound() const {
  if (!_impl->Fresh(_controller) && !_impl->advancing) _impl->Bind(_controller);
  return *_impl;
}

void Animator::SetController(const AnimatorController* controller) {
  _controller = controller;
  Bound();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Bound().Play(state, layer, normalizedTime);
}

void Animator::SetTrigger(std::string_view name) { Bound().Set(name, AnimatorParameterType::Trigger, 1.0f); }
void Animator::ResetTrigger(std::string_view name) { Bound().Set(name, AnimatorParameterType::Trigger, 0.0f); }
void Animator::SetBool(std::string_view name, bool value) {
  Bound().Set(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
  return Bound().Value(name, AnimatorParameterType::Bool) != 0.0f;
}
// Kept as a float, which holds whole numbers exactly up to 16777216.
void Animator::SetInteger(std::string_view name, int value) {
  Bound().Set(name, AnimatorParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(Bound().Value(name, AnimatorParameterType::Int));
}
void Animator::SetFloat(std::string_view name, float value) { Bound().Set(name, AnimatorParameterType::Float, value); }
float Animator::GetFloat(std::string_view name) const { return Bound().Value(name, AnimatorParameterType::Float); }

AnimatorStateInfo Animator::CurrentState(int layer) const {
  const Impl& impl = Bound();
  if (layer < 0 || static_cast<std::size_t>(layer) >= impl.layers.size()) return {};
  const Layer& l = impl.layers[static_cast<std::size_t>(layer)];
  if (l.current.state < 0) return {};
  const BoundState& s = l.states[l.current.state];
  float speed = std::abs(s.definition->speed);
  // The length takes the state's speed into account: a two-second clip at speed 0.5 reports 4
  // seconds, and speed 0 reports 0. The normalized time goes on past 1 in later plays.
  return {s.definition->name, speed > 0.0f ? static_cast<float>(s.Length()) / speed : 0.0f,
          static_cast<float>(l.Normalized(l.current)), s.Loops()};
}

bool Animator::IsInTransition(int layer) const {
  const Impl& impl = Bound();
  return layer >= 0 && static_cast<std::size_t>(layer) < impl.layers.size() &&
         impl.layers[static_cast<std::size_t>(layer)].Blending();
}

void Animator::SetLayerWeight(int layer, float weight) {
  Impl& impl = Bound();
  if (layer >= 0 && static_cast<std::size_t>(layer) < impl.layers.size()) {
    // Lasts until the next binding, which takes the weight from the definition again.
    impl.layers[static_cast<std::size_t>(layer)].weight = weight;
  }
}

void Animator::LateUpdate() {
  World* w = world();
  if (!w || !_controller) return;
  double delta = _unscaledTime ? w->time().UnscaledDeltaTime() : w->time().DeltaTime();
  // A negative speed counts as zero. That stops the clocks, but transitions are still tested and
  // the pose is still written.
  Bound().Advance(delta * std::max(0.0f, _speed));
}

void Animator::DeclareFields(FieldList<Animator>& fields) {
  fields.Add("_controller", &Animator::_controller)
      .Add("_speed", &Animator::_speed)
      .Add("_unscaledTime", &Animator::_unscaledTime);
}

}  // namespace engine
