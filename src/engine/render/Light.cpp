/*
 * Exposes a light's colour and intensity as named fields, takes its direction from the object's
 * transform, and registers it with the world's RenderScene while enabled.
 */
#include "engine/render/Light.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

namespace engine {

SE_CLASS(Light, Component);

void Light::DeclareFields(FieldList<Light>& fields) {
  fields.Add("color", &Light::_color)
      .Add("intensity", &Light::_intensity);
}

glm::vec3 Light::Direction() const { return transform().Forward(); }

void Light::OnEnable() { world()->Service<RenderScene>().Add(*this); }
void Light::OnDisable() { world()->Service<RenderScene>().Remove(*this); }

}  // namespace engine
