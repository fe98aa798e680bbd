#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "game/economy/IPrice.h"

namespace engine {
class ResourceStore;
class Template;
}  // namespace engine

namespace game {

/// One look of the squad: what the skin views show of it, what it costs in the shop, and the
/// outfit every squad member wears while it is selected.
class SkinData : public engine::Asset {
 public:
  /// The skin's badge: a symbol on a coloured tile. Pictures are not authored content, and a
  /// symbol in the outfit's colours reads at a glance on a phone.
  struct SkinIcon {
    std::string Symbol;
    engine::Color Color{1, 1, 1, 1};
    engine::Color Background{0.2f, 0.25f, 0.4f, 1};
    static void DeclareFields(engine::FieldList<SkinIcon>& fields);
  };

  static void DeclareFields(engine::FieldList<SkinData>& fields);

  const SkinIcon& Icon() const { return _icon; }
  /// Null when the skin is not sold (it opens by progress only).
  IPrice* ShopDefaultPrice() const { return _shopDefaultPrice.get(); }
  const std::string& OutfitPath() const { return _outfitPath; }
  /// The outfit's template; null for a skin without one, and for one whose template cannot
  /// be loaded: that skin is then shown without its outfit, and the reason is logged once.
  const engine::Template* Outfit() const;
  /// Why the outfit cannot be loaded from `store`; empty when it can (or there is none).
  std::string OutfitProblem(engine::ResourceStore& store) const;

 private:
  SkinIcon _icon;
  std::unique_ptr<IPrice> _shopDefaultPrice;
  // A path, not a reference: a missing outfit must cost only this skin's look, not the
  // catalogue that lists it.
  std::string _outfitPath;
  mutable bool _outfitReported = false;
};

}  // namespace game
