/*
 * Registers the mesh component with its shape and material fields, and keeps it listed in the
 * world's RenderScene while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

SE_CLASS(MeshRenderer, Component);

void MeshRenderer::DeclareFields(FieldList<MeshRenderer>& fields) {
  fields.Add("primitive", &MeshRenderer::_primitive)
      .Add("material", &MeshRenderer::_material);
}

void MeshRenderer::SetMesh(PrimitiveMesh primitive) {
  _primitive = primitive;
  // A mesh object left here would still be drawn in place of the shape.
  _mesh = nullptr;
}

void MeshRenderer::OnEnable() { world()->Service<RenderScene>().Add(*this); }
void MeshRenderer::OnDisable() { world()->Service<RenderScene>().Remove(*this); }

}  // namespace engine
