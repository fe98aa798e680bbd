/*
 * Lists the sprite in the world's RenderScene while it is enabled and declares its editable fields
 * by name.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

SE_CLASS(SpriteRenderer, Component);

// The texture is not declared here; it is set through SetTexture.
void SpriteRenderer::DeclareFields(FieldList<SpriteRenderer>& fields) {
  fields.Add("color", &SpriteRenderer::_color)
      .Add("size", &SpriteRenderer::_size)
      .Add("billboard", &SpriteRenderer::_billboard)
      .Add("shape", &SpriteRenderer::_shape);
}

void SpriteRenderer::OnEnable() { world()->Service<RenderScene>().Add(*this); }
// RenderScene keeps a raw pointer, which must not outlive the sprite.
void SpriteRenderer::OnDisable() { world()->Service<RenderScene>().Remove(*this); }

}  // namespace engine
