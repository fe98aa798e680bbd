#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/camera/CameraState.h"
#include "engine/camera/FramingBody.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraExtension;
class CameraTargetGroup;

/// A camera placement the CameraBrain can show: it follows a target (or the
/// centre of a CameraTargetGroup on the target) at its framing body's offset,
/// with damping, optionally turned to look at a second target; without a
/// follow target it stays where it is put. The brain shows the enabled one of
/// highest priority and updates every enabled one each LateUpdate, moving its
/// object to the computed place.
class VirtualCamera : public Component {
 public:
  int Priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }

  Transform* Follow() const;
  void SetFollow(Transform* target);
  Transform* LookAt() const;
  void SetLookAt(Transform* target);

  float Fov() const { return _fov; }
  void SetFov(float degrees) { _fov = degrees; }
  FramingBody& Body() { return _body; }
  const FramingBody& Body() const { return _body; }

  /// The place computed in the last update.
  const CameraState& State() const { return _state; }

  /// The follow target jumped by `positionDelta` (a teleport, a level reset):
  /// the camera jumps with it instead of gliding after it.
  void OnTargetObjectWarped(const Transform& target, glm::vec3 positionDelta);

  /// Computes this frame's place; the brain calls it once a frame.
  void UpdateState(float deltaTime);

  static void DeclareFields(FieldList<VirtualCamera>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraExtension;

  void AddExtension(CameraExtension& extension);
  void RemoveExtension(const CameraExtension& extension);
  glm::vec3 BodyPosition() const;

  int _priority = 10;
  Handle<GameObject> _follow;  // as authored; the handles below hold it from Awake on
  Handle<GameObject> _lookAt;
  float _fov = 60.0f;
  FramingBody _body;

  // A target object and the group on it, if any.
  struct Target {
    Handle<GameObject> object;
    Handle<CameraTargetGroup> group;

    void Set(Transform* target);
    Transform* Get() const;
    /// The group's centre, else the object's position.
    glm::vec3 AimPoint() const;
  };
  Target _followTarget;
  Target _lookAtTarget;
  std::vector<CameraExtension*> _extensions;
  CameraState _state;
  bool _hasState = false;  // false: the next update places the camera without damping
};

}  // namespace engine
