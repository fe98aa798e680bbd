#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/combat/DamageableTeam.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class Bullet;

/// Colours a bullet by the side it fights for, each time it is fired: the material of the
/// first entry of its side, or the template's own when no entry names it (a pooled bullet
/// must not keep the colour of its last flight).
class BulletMaterialByOwnedTeam final : public engine::Component {
 public:
  struct Data {
    DamageableTeam Team = DamageableTeam::Player;
    engine::Handle<engine::Material> Material;
    static void DeclareFields(engine::FieldList<Data>& fields);
  };

  static void DeclareFields(engine::FieldList<BulletMaterialByOwnedTeam>& fields);

 protected:
  void Awake() override;

 private:
  void Apply();

  // Authored.
  engine::Handle<engine::MeshRenderer> _renderer;
  std::vector<Data> _materialsByTeam;

  engine::Handle<Bullet> _bullet;
  engine::Handle<engine::Material> _ownMaterial;
};

}  // namespace game
