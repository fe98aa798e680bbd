#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace game {

class SkinData;

/// A part of a scene object that belongs to one skin: its object is active only while that
/// skin is selected.
class SkinVariant final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SkinVariant>& fields);

  SkinData* AttachedSkin() const { return _attachedSkin.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSelectedSkinChange(SkinData* skin);

  engine::Handle<SkinData> _attachedSkin;
  EventDisposal _disposal;
};

}  // namespace game
