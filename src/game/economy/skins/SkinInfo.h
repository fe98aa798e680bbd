#pragma once

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/economy/unlocks/IUnlockCondition.h"

namespace game {

class SkinData;
class VisualData;

/// The skin of one catalogue slot for one visual variant.
struct SkinDataByVisual {
  engine::Handle<VisualData> Visual;
  engine::Handle<SkinData> Skin;
  static void DeclareFields(engine::FieldList<SkinDataByVisual>& fields);
};

/// One slot of the skins catalogue: its skin per visual variant, and the conditions that open
/// it by progress (none: it opens only when bought or granted).
struct SkinInfo {
  std::vector<SkinDataByVisual> SkinVariantsByVisual;
  std::vector<std::unique_ptr<IUnlockCondition>> UnlockConditions;

  /// Whether there are conditions and every one holds.
  bool IsEarnedByProgress() const;

  static void DeclareFields(engine::FieldList<SkinInfo>& fields);
};

}  // namespace game
