/*
 * Binds the authored fields of a skin and turns its outfit path into a template on request. Outfit
 * looks in the main store and logs a failure, while OutfitProblem takes the caller's store and
 * returns the reason as text, which also suits a content check. Both treat an empty path as a skin
 * without an outfit.
 */
#include "game/economy/skins/SkinData.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"

namespace game {

SE_CLASS(SkinData, engine::Asset);

void SkinData::SkinIcon::DeclareFields(engine::FieldList<SkinIcon>& fields) {
  fields.Add("Symbol", &SkinIcon::Symbol).Add("Color", &SkinIcon::Color).Add("Background", &SkinIcon::Background);
}

void SkinData::DeclareFields(engine::FieldList<SkinData>& fields) {
  fields.Add("Icon", &SkinData::_icon)
      .Add("ShopDefaultPrice", &SkinData::_shopDefaultPrice)
      .Add("Outfit", &SkinData::_outfitPath);
}

std::string SkinData::OutfitProblem(engine::ResourceStore& store) const {
  if (_outfitPath.empty()) return {};
  std::string why;
  engine::Asset* asset = store.TryLoad(_outfitPath, &why);
  if (!asset) return "\"" + _outfitPath + "\" names no template: " + why;
  // The asset loaded but is of another class, so `why` has nothing to add here.
  if (!dynamic_cast<engine::Template*>(asset)) return "\"" + _outfitPath + "\" is no template";
  return {};
}

const engine::Template* SkinData::Outfit() const {
  if (_outfitPath.empty()) return nullptr;
  if (auto* outfit = dynamic_cast<engine::Template*>(engine::ResourceStore::Main().TryLoad(_outfitPath))) return outfit;
  if (!_outfitReported) {
    // The flag is mutable because Outfit is const; it belongs to this one skin, so another broken
    // skin still gets its own log line.
    _outfitReported = true;
    spdlog::error("Skin {}: Outfit {}; the squad wears no outfit with this skin", Path(),
                  OutfitProblem(engine::ResourceStore::Main()));
  }
  return nullptr;
}

}  // namespace game
