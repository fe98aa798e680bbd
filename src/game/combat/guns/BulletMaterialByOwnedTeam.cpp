/*
 * Picks a bullet's material whenever its Initialized event is raised. Awake remembers the
 * renderer's starting material and subscribes Apply, which then chooses between that material and
 * the authored entries on every flight.
 */
#include "game/combat/guns/BulletMaterialByOwnedTeam.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/combat/guns/Bullet.h"

namespace game {

SE_CLASS(BulletMaterialByOwnedTeam, engine::Component);

void BulletMaterialByOwnedTeam::Data::DeclareFields(engine::FieldList<Data>& fields) {
  fields.Add("Team", &Data::Team).Add("Material", &Data::Material);
}

void BulletMaterialByOwnedTeam::DeclareFields(engine::FieldList<BulletMaterialByOwnedTeam>& fields) {
  fields.AddRequired("Renderer", &BulletMaterialByOwnedTeam::_renderer)
      .Add("MaterialsByTeam", &BulletMaterialByOwnedTeam::_materialsByTeam);
}

void BulletMaterialByOwnedTeam::Awake() {
  // Has to be read before the first Apply replaces it, as it is the fallback for every later
  // flight.
  if (engine::MeshRenderer* renderer = _renderer.Get()) _ownMaterial = renderer->GetMaterial();
  Bullet* bullet = gameObject().GetComponent<Bullet>();
  if (!bullet) {
    spdlog::error("{} has no Bullet to colour", Describe());
    return;
  }
  _bullet = bullet;
  // Bullet::Init stores the team before it raises Initialized, so Apply reads the side of the new
  // flight.
  bullet->Initialized.Add(this, &BulletMaterialByOwnedTeam::Apply);
}

void BulletMaterialByOwnedTeam::Apply() {
  engine::MeshRenderer* renderer = _renderer.Get();
  const Bullet* bullet = _bullet.Get();
  if (!renderer || !bullet) return;
  engine::Material* material = _ownMaterial.Get();
  for (const Data& entry : _materialsByTeam) {
    if (entry.Team != bullet->Team()) continue;
    material = entry.Material.Get();
    break;
  }
  renderer->SetMaterial(material);
}

}  // namespace game
