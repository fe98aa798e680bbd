#pragma once

#include "engine/content/Fields.h"
#include "game/levels/ILevelExtensionData.h"

namespace engine {
class Material;
}

namespace game {

/// The scene's sky material for a level; it stays for the levels after it that set none.
class Skybox final : public ILevelExtensionData {
 public:
  void Apply(engine::Scene& scene) const override;
  void Clear() const override {}

  static void DeclareFields(engine::FieldList<Skybox>& fields);

 private:
  engine::Handle<engine::Material> Material;
};

}  // namespace game
