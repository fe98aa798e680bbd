#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

/// A directional light (a sun) shining along this object's forward axis.
/// The renderer uses the first four enabled lights.
class Light : public Component {
 public:
  static void DeclareFields(FieldList<Light>& fields);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  /// The unit direction the light travels in.
  glm::vec3 Direction() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color{1.0f, 0.96f, 0.9f, 1.0f};
  float _intensity = 0.8f;
};

}  // namespace engine
