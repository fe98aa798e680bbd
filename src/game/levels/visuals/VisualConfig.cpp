/*
 * Registers VisualConfig and binds its two fields by name; the strings are content keys, so their
 * spelling must stay as content has it.
 */
#include "game/levels/visuals/VisualConfig.h"

#include "engine/content/ClassRegistry.h"
#include "game/levels/visuals/VisualData.h"

namespace game {

SE_CLASS(VisualConfig, ObjectConfig);

void VisualConfig::DeclareFields(engine::FieldList<VisualConfig>& fields) {
  fields.Add("_allVisualVatiantsInGame", &VisualConfig::_allVisualVatiantsInGame)
      .Add("_selectedFromStart", &VisualConfig::_selectedFromStart);
}

}  // namespace game
