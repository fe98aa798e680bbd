#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

class ShopItem;
class Upgrade;

/// Plays an effect where it stands whenever a shop item is upgraded.
class UpgradedParticleSpawner final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<UpgradedParticleSpawner>& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpgraded(Upgrade* const& upgrade);

  engine::Handle<ShopItem> _attachedItem;
  engine::Handle<const engine::Template> _createdByUpgraded;
  // The item subscribed to at the last enable, so disabling leaves the right one.
  engine::Handle<ShopItem> _subscribed;
};

}  // namespace game
