/*
 * Binds the fields of a catalogue slot and decides whether its progress conditions have earned it.
 */
#include "game/economy/skins/SkinInfo.h"

#include <algorithm>

#include "game/economy/skins/SkinData.h"
#include "game/levels/visuals/VisualData.h"

namespace game {

void SkinDataByVisual::DeclareFields(engine::FieldList<SkinDataByVisual>& fields) {
  fields.Add("Visual", &SkinDataByVisual::Visual).Add("Skin", &SkinDataByVisual::Skin);
}

void SkinInfo::DeclareFields(engine::FieldList<SkinInfo>& fields) {
  fields.Add("SkinVariantsByVisual", &SkinInfo::SkinVariantsByVisual)
      .Add("UnlockConditions", &SkinInfo::UnlockConditions);
}

bool SkinInfo::IsEarnedByProgress() const {
  // std::all_of is true for an empty range, so without the first test a slot with no conditions
  // would count as earned. A null condition counts as not met.
  return !UnlockConditions.empty() &&
         std::all_of(UnlockConditions.begin(), UnlockConditions.end(),
                     [](const auto& condition) { return condition && condition->IsMatch(); });
}

}  // namespace game
