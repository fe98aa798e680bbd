#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/Notification.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class VisualData;

/// Dresses a renderer in the material of the visual variant in force, and again whenever
/// the variant changes while it is enabled.
class MaterialByVisualVariant final : public engine::Component {
 public:
  struct Data {
    engine::Handle<VisualData> Visual;
    engine::Handle<engine::Material> Material;
    static void DeclareFields(engine::FieldList<Data>& fields);
  };

  /// After every change of the renderer's material.
  const Notification<> VisualChanged;

  /// Null once the renderer is destroyed.
  engine::MeshRenderer* AttachedRenderer() const { return _attachedRenderer.Get(); }
  engine::Material* MaterialByCurrentVisual() const;
  /// The material of the first entry for `visual`; std::runtime_error naming this object
  /// and the variant when there is none.
  engine::Material* MaterialByVisual(const VisualData* visual) const;
  void UpdateVisual(VisualData* visual);

  static void DeclareFields(engine::FieldList<MaterialByVisualVariant>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::MeshRenderer> _attachedRenderer;
  std::vector<Data> _materials;
};

}  // namespace game
