#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/FrameHooks.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Time;

/// Base of every behaviour attached to a scene object.
///
/// Life cycle, in the order the hooks run:
///   Awake      once, when the component first exists on an active object
///              (for a loaded scene or copied template: after every object of
///              it was created and its fields were set)
///   OnEnable   each time it becomes enabled on an active object (right after
///              Awake the first time)
///   Start      once, before its first frame, and only once it is enabled
///   FixedUpdate  each physics step (before the simulation)
///   Update       each frame
///   LateUpdate   each frame, after every Update and frame routine
///   OnDisable  each time it stops being enabled on an active object, and
///              before destruction
///   OnDestroy  once, at the end of the frame it was destroyed in (only if
///              it was awake)
///
/// Per-frame hooks cost nothing for classes that do not override them (see
/// FrameHooks); an override may call the inherited one.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *_owner; }
  std::string Describe() const override;
  Transform& transform() const;
  /// The world this component runs in; null for components of a template.
  World* world() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and awake.
  bool IsActiveAndEnabled() const;
  /// Its Awake has run and it is not destroyed, whether enabled or not.
  bool IsAwake() const { return _state == State::Awake; }

  /// Starts a timed routine owned by this component: the body runs at once up
  /// to its first wait. The routine stops when the component is destroyed or
  /// its object is deactivated, not when the component is merely disabled.
  /// Refused (empty handle, warning) when the object is inactive.
  RoutineHandle StartRoutine(RoutineBody body);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class FrameLists;
  friend class FrameHooks;

  enum class State : std::uint8_t { Dormant, Awake, Destroyed };

  GameObject* _owner = nullptr;
  bool _enabled = true;
  bool _live = false;  // OnEnable delivered, OnDisable not yet
  bool _started = false;
  bool _startPending = false;
  bool _destroyQueued = false;
  State _state = State::Dormant;
  // Position in the world's per-frame lists (FixedUpdate, Update, LateUpdate); -1 when not on it.
  int _listSlot[3] = {-1, -1, -1};
  // The per-frame hooks its class overrides, as FrameHooks bits.
  std::uint8_t _frameHooks = FrameHooks::All;
  // The walk of each per-frame list that last called it, so that leaving and
  // rejoining a list during a walk does not call it twice.
  unsigned _calledInWalk[3] = {0, 0, 0};
};

}  // namespace engine
