/*
 * Computes how dark a blob shadow is from its object's height, and keeps the component listed in
 * the world's RenderScene while it is enabled.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

namespace engine {

SE_CLASS(BlobShadow, Component);

void BlobShadow::DeclareFields(FieldList<BlobShadow>& fields) {
  fields.Add("radius", &BlobShadow::_radius)
      .Add("opacity", &BlobShadow::_opacity)
      .Add("groundHeight", &BlobShadow::_groundHeight)
      .Add("fadeHeight", &BlobShadow::_fadeHeight);
}

float BlobShadow::OpacityAtHeight() const {
  float height = transform().Position().y - _groundHeight;
  if (height < 0.0f) return 0.0f;  // below the ground: nothing to cast onto
  // Without a fade distance the opacity stays constant, which also avoids dividing by zero.
  if (_fadeHeight <= 0.0f) return _opacity;
  // With the default fields, an object 2.5 above the ground gives 0.35 * 0.5 = 0.175.
  return _opacity * std::clamp(1.0f - height / _fadeHeight, 0.0f, 1.0f);
}

void BlobShadow::OnEnable() { world()->Service<RenderScene>().Add(*this); }
void BlobShadow::OnDisable() { world()->Service<RenderScene>().Remove(*this); }

}  // namespace engine
