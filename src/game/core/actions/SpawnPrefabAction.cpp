/*
 * Instantiates a template into this object's scene, places it, then applies the optional lifespan
 * and parenting, all inside one wake batch.
 */
#include "game/core/actions/SpawnPrefabAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(SpawnPrefabAction, ActionBase);

void SpawnPrefabAction::DeclareFields(engine::FieldList<SpawnPrefabAction>& fields) {
  fields.Add("_prefab", &SpawnPrefabAction::_prefab)
      .Add("_attachToSelf", &SpawnPrefabAction::_attachToSelf)
      .Add("IsTemporary", &SpawnPrefabAction::IsTemporary)
      .Add("TemporaryLifespan", &SpawnPrefabAction::TemporaryLifespan);
}

void SpawnPrefabAction::Fire() {
  const engine::Template& prefab = Required(_prefab, *this, "_prefab");
  // The copy wakes once it stands where it belongs.
  engine::World::WakeBatch batch(*world());
  // The batch must be open before this call and lasts until Fire returns, so the parent is set too
  // before the copy wakes.
  engine::GameObject& copy = engine::Instantiate(prefab, *gameObject().GetScene());
  copy.transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
  if (IsTemporary) world()->Destroy(copy, TemporaryLifespan);
  // Passing true keeps the world placement set above.
  if (_attachToSelf) copy.transform().SetParent(&transform(), true);
}

}  // namespace game
