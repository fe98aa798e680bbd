/*
 * Passes a component's enable changes and routine calls on to its world, which it reaches through
 * its owner. Without an owner or a scene there is no world: enabling then only sets the flag,
 * stopping routines does nothing, and starting one is refused with a warning.
 */
#include "engine/scene/Component.h"

#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
  // However it goes, none of its routines outlives it.
  if (World* w = world()) w->routines().StopAll(*this);
}

std::string Component::Describe() const { return _owner ? _owner->Name() : Name(); }

Transform& Component::transform() const { return _owner->transform(); }

World* Component::world() const { return _owner ? _owner->world() : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  World* w = world();
  // Before Awake, or on an inactive object, only the flag changes and the world is not told.
  if (!w || _state != State::Awake || !_owner->ActiveInHierarchy()) return;
  if (enabled) {
    w->EnableLive(*this);
  } else {
    w->DisableLive(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _state == State::Awake && _owner && _owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(RoutineBody body) {
  World* w = world();
  // A missing owner also means no world, so the owner is not dereferenced in that case.
  if (!w || !_owner->ActiveInHierarchy() || _state == State::Destroyed) {
    spdlog::warn("Routine not started: object '{}' is inactive", _owner ? _owner->Name() : std::string("?"));
    return {};
  }
  return w->routines().Start(*this, std::move(body));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (World* w = world()) w->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (World* w = world()) w->routines().StopAll(*this);
}

}  // namespace engine
