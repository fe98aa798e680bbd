#pragma once

#include <unordered_map>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/levels/LevelLook.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class VisualData;

/// The season a visual variant puts the level in: its own fog and sky over the level's, and
/// the level's scenery materials swapped for the variant's (grass for snow...). A variant
/// without a look here shows each level as the level is authored. Follows every change of
/// the variant and every level load while enabled; disabled, it gives the level its own
/// look back.
class VisualEnvironment final : public engine::Component {
 public:
  struct MaterialSwap {
    engine::Handle<engine::Material> From;
    engine::Handle<engine::Material> To;
    static void DeclareFields(engine::FieldList<MaterialSwap>& fields);
  };
  struct Look {
    engine::Handle<VisualData> Visual;
    /// Whether Fog covers the level's fog.
    bool HasFog = false;
    FogSettings Fog;
    /// None: the level's sky shows.
    engine::Handle<engine::Material> Sky;
    std::vector<MaterialSwap> Materials;
    static void DeclareFields(engine::FieldList<Look>& fields);
  };

  static void DeclareFields(engine::FieldList<VisualEnvironment>& fields);

  /// The look of `visual`, if it has one.
  const Look* LookOf(const VisualData* visual) const;
  /// Dresses the active scene in `visual`'s look.
  void Show(VisualData* visual);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Dressed {
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Handle<engine::Material> authored;
  };

  void OnLevelLoaded();
  // Remembers the authored material of each renderer a look swaps, so any variant can be
  // undone, and forgets renderers that are gone.
  void Collect();
  // Puts each remembered renderer in `look`'s material for its authored one (none: the
  // authored one).
  void Dress(const Look* look);
  bool IsSwapped(const engine::Material* material) const;

  std::vector<Look> Looks;
  std::unordered_map<const engine::MeshRenderer*, Dressed> _dressed;
};

}  // namespace game
