/*
 * Listens to a shop item while enabled and, on each upgrade, creates a copy of an effect at its
 * own position. The item is remembered on enable and released on disable, so the two calls must
 * stay paired and use the same handle.
 */
#include "game/economy/UpgradedParticleSpawner.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/economy/ShopItem.h"

namespace game {

SE_CLASS(UpgradedParticleSpawner, engine::Component);

void UpgradedParticleSpawner::DeclareFields(engine::FieldList<UpgradedParticleSpawner>& fields) {
  fields.AddRequired("AttachedItem", &UpgradedParticleSpawner::_attachedItem)
      .AddRequired("CreatedByUpgraded", &UpgradedParticleSpawner::_createdByUpgraded);
}

void UpgradedParticleSpawner::OnEnable() {
  _subscribed = _attachedItem;
  if (ShopItem* item = _subscribed.Get()) item->Upgraded().Add(this, &UpgradedParticleSpawner::OnUpgraded);
}

void UpgradedParticleSpawner::OnDisable() {
  if (ShopItem* item = _subscribed.Get()) item->Upgraded().Remove(this, &UpgradedParticleSpawner::OnUpgraded);
  _subscribed = nullptr;
}

void UpgradedParticleSpawner::OnUpgraded(Upgrade* const& /*upgrade*/) {
  const engine::Template* effect = _createdByUpgraded.Get();
  if (!effect) return;
  // The copy becomes a sibling of this object rather than its child; an object with no parent puts
  // it straight into its scene.
  engine::Transform* parent = transform().Parent();
  engine::GameObject& copy =
      parent ? engine::Instantiate(*effect, *parent) : engine::Instantiate(*effect, *gameObject().GetScene());
  // The quaternion is the identity, w first, so the effect ignores this object's own rotation.
  copy.transform().SetPositionAndRotation(transform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
