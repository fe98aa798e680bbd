#pragma once

#include "engine/camera/CameraState.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class VirtualCamera;

/// Sits on the object the renderer's camera draws from. Each LateUpdate it
/// updates the enabled virtual cameras, shows the active one (see
/// CameraRegistry::Active) and, when that changes, eases in and out from
/// where it was to the new one over the blend time. Its object takes the
/// position and rotation, and a Camera on it the field of view.
class CameraBrain : public Component {
 public:
  float Fov() const { return _output.fov; }
  const CameraState& Output() const { return _output; }
  /// The camera shown (or being blended to); null before any was enabled.
  VirtualCamera* ActiveCamera() const { return _active.Get(); }
  bool IsBlending() const { return _blending; }
  /// The eased share of the new camera in the blend; 1 when not blending.
  float BlendWeight() const;
  float BlendTime() const { return _blendTime; }
  void SetBlendTime(float seconds) { _blendTime = seconds; }

  static void DeclareFields(FieldList<CameraBrain>& fields);

 protected:
  void LateUpdate() override;

 private:
  float _blendTime = 1.0f;  // seconds; 0 cuts

  Handle<VirtualCamera> _active;
  CameraState _output;
  CameraState _blendFrom;
  float _blendElapsed = 0.0f;
  bool _blending = false;
  bool _hasOutput = false;
};

}  // namespace engine
