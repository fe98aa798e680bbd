/*
 * Binds the four switches to field names; these set the raw flags, and the getters combine three
 * of them with the master switch.
 */
#include "game/core/config/MetaGameConfig.h"

namespace game {

SE_CLASS(MetaGameConfig, ObjectConfig);

void MetaGameConfig::DeclareFields(engine::FieldList<MetaGameConfig>& fields) {
  fields.Add("EnableMetaGame", &MetaGameConfig::_enableMetaGame)
      .Add("_enableQuests", &MetaGameConfig::_enableQuests)
      .Add("_enableStickyFactor", &MetaGameConfig::_enableStickyFactor)
      .Add("_enableSkinsShop", &MetaGameConfig::_enableSkinsShop);
}

}  // namespace game
