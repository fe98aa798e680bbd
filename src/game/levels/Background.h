#pragma once

#include "engine/core/Object.h"
#include "engine/content/Fields.h"
#include "game/levels/ILevelExtensionData.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

/// A backdrop object created with its level and destroyed when the next level is generated.
class Background final : public ILevelExtensionData {
 public:
  void Apply(engine::Scene& scene) const override;
  void Clear() const override;

  static void DeclareFields(engine::FieldList<Background>& fields);

 private:
  engine::Handle<const engine::Template> Prefab;
  // The level data is shared content; the live copy is bookkeeping of the level on screen.
  mutable engine::Handle<engine::GameObject> _instance;
};

}  // namespace game
