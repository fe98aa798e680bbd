#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

class ActionBase;

/// A component with a saved level of its own, under "upgrades." + KeyPostfix: each Upgrade
/// raises it by one and applies it.
class UpgradeBehavior : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<UpgradeBehavior>& fields);

  std::string PrefsKey() const { return "upgrades." + KeyPostfix(); }
  int Level() const;
  /// Raises the saved level by one, applies it, then fires the upgrade action if there is one.
  void Upgrade();
  /// Applies the saved level.
  void Init();

 protected:
  virtual std::string KeyPostfix() const = 0;
  virtual void SetLevelInternal(int /*level*/) {}

 private:
  engine::Handle<ActionBase> _upgradeAction;
};

}  // namespace game
