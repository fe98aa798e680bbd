#pragma once

#include "engine/render/Mesh.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {


/// Draws a mesh with a material at this object's placement. The mesh is one
/// of the built-in shapes or a Mesh object; neither the mesh object nor the
/// material is owned, and either reads as none once it is destroyed.
class MeshRenderer : public Component {
 public:
  static void DeclareFields(FieldList<MeshRenderer>& fields);

  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveMesh primitive, Material* material = nullptr)
      : _primitive(primitive), _material(material) {}

  /// A built-in shape (drops any mesh object).
  void SetMesh(PrimitiveMesh primitive);
  /// A mesh object; null goes back to the built-in shape.
  void SetMesh(Mesh* mesh) { _mesh = mesh; }
  /// The mesh object, or null while a built-in shape is drawn.
  Mesh* GetMesh() const { return _mesh.Get(); }
  PrimitiveMesh Primitive() const { return _primitive; }

  /// Null draws the renderer's plain white lit material.
  Material* GetMaterial() const { return _material.Get(); }
  void SetMaterial(Material* material) { _material = material; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  PrimitiveMesh _primitive = PrimitiveMesh::Box;
  Handle<Mesh> _mesh;
  Handle<Material> _material;
};

}  // namespace engine
