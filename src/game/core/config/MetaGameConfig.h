#pragma once

#include "game/core/config/ObjectConfig.h"

namespace game {

/// Switches of the meta game; each part is on only while the master switch is.
class MetaGameConfig : public ObjectConfig {
 public:
  bool EnableMetaGame() const { return _enableMetaGame; }
  bool EnableQuests() const { return _enableMetaGame && _enableQuests; }
  /// The daily reward.
  bool EnableStickyFactor() const { return _enableMetaGame && _enableStickyFactor; }
  bool EnableSkinsShop() const { return _enableMetaGame && _enableSkinsShop; }

  static void DeclareFields(engine::FieldList<MetaGameConfig>& fields);

 private:
  bool _enableMetaGame = true;
  bool _enableQuests = true;
  bool _enableStickyFactor = true;
  bool _enableSkinsShop = true;
};

}  // namespace game
