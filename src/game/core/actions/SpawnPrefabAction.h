#pragma once

#include "game/core/actions/ActionBase.h"

namespace engine {
class Template;
}

namespace game {

/// Copies a template where this component stands, optionally as its child
/// (keeping the world placement) and optionally for TemporaryLifespan seconds.
class SpawnPrefabAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<SpawnPrefabAction>& fields);

  void Fire() override;

  bool IsTemporary = false;
  float TemporaryLifespan = 0;

 private:
  engine::Handle<const engine::Template> _prefab;
  bool _attachToSelf = false;
};

}  // namespace game
