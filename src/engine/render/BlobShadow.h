#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

/// A soft dark disc on the ground straight below this object, the cheap
/// shadow of casual games. It fades out as the object rises above the ground.
class BlobShadow : public Component {
 public:
  static void DeclareFields(FieldList<BlobShadow>& fields);

  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  /// Darkness at the centre, 0 to 1.
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = opacity; }
  /// World height of the ground the disc lies on.
  float GroundHeight() const { return _groundHeight; }
  void SetGroundHeight(float height) { _groundHeight = height; }
  /// Height above the ground at which the disc has faded out completely.
  float FadeHeight() const { return _fadeHeight; }
  void SetFadeHeight(float height) { _fadeHeight = height; }

  /// The opacity at the object's current height.
  float OpacityAtHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _radius = 0.5f;
  float _opacity = 0.35f;
  float _groundHeight = 0.0f;
  float _fadeHeight = 5.0f;
};

}  // namespace engine
