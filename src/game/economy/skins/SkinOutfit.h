#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class GameObject;
}

namespace game {

class SkinData;
class VisualData;

/// Dresses a character in the outfit of the selected skin (a copy of the skin's outfit
/// template under `_anchor`), and again whenever the selection or the visual variant changes.
class SkinOutfit final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SkinOutfit>& fields);

  /// The outfit worn now; null for a skin without one (or with one that cannot be loaded).
  engine::GameObject* Worn() const { return _worn.Get(); }
  /// The skin whose outfit is worn.
  SkinData* WornSkin() const { return _wornSkin.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Dress(SkinData* skin);
  void OnVisualChange(VisualData* visual);

  engine::Handle<engine::GameObject> _anchor;
  engine::Handle<engine::GameObject> _worn;
  engine::Handle<SkinData> _wornSkin;
  EventDisposal _disposal;
};

}  // namespace game
