#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "game/core/config/ObjectConfigOf.h"
#include "game/economy/skins/SkinInfo.h"
#include "game/meta/tracking/TrackingVariable.h"

namespace game {

class SkinData;
class VisualData;

/// The skins catalogue, one entry per skin slot in slot order, and the slot a fresh save
/// starts with.
class SkinsConfig final : public ObjectConfigOf<SkinsConfig> {
 public:
  static void DeclareFields(engine::FieldList<SkinsConfig>& fields);

  int UnlockFromStartIndex() const { return _unlockFromStartIndex; }
  const std::vector<SkinInfo>& UnlockedSkinsByGameProgress() const { return _unlockedSkinsByGameProgress; }
  const TrackingVariable& LevelPassedVariable() const { return _levelPassedVariable; }
  int SkinCount() const { return static_cast<int>(_unlockedSkinsByGameProgress.size()); }

  /// The skin of every slot for `visual` (the selected variant when null), in slot order.
  std::vector<SkinData*> GetAllSkins(const VisualData* visual = nullptr) const;
  /// The skin of slot `index` for `visual` (the selected variant when null); null outside
  /// the catalogue. A slot with no skin for the variant logs "Visual not found: " and the
  /// variant's path once, and uses the slot's first skin: a variant added later must not
  /// leave the squad without a look.
  SkinData* GetSkin(int index, const VisualData* visual = nullptr) const;
  /// The slot whose entries hold `skin`; std::runtime_error "Skin not found: " + the skin's
  /// name when none does.
  int GetSkinIndex(const SkinData& skin) const;

 private:
  int _unlockFromStartIndex = 0;
  std::vector<SkinInfo> _unlockedSkinsByGameProgress;
  TrackingVariable _levelPassedVariable;
};

}  // namespace game
