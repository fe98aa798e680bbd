#pragma once

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "game/levels/ILevelExtensionData.h"

namespace game {

/// The fog of a level (LevelLook); it stays for the levels after it that set none.
class Fog final : public ILevelExtensionData {
 public:
  void Apply(engine::Scene& scene) const override;
  void Clear() const override {}

  static void DeclareFields(engine::FieldList<Fog>& fields);

 private:
  bool IsEnable = true;
  engine::Color Color{0.8f, 0.9f, 1, 1};
  float StartDistance = 30;
  float EndDistance = 70;
};

}  // namespace game
