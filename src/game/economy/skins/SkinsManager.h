#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "game/core/events/Notification.h"
#include "game/economy/skins/SkinData.h"

namespace game {

class SkinsConfig;
class VisualData;

/// The record the skins manager saves. Outside the class for the JSON reader, as
/// UnlockableSaveData is. A record without OpenedIndexes reads as no slot open.
struct SkinsSaveData {
  std::optional<std::vector<int>> OpenedIndexes;
  float NextItemProgress = 0;
  int SelectedIndex = 0;
  bool operator==(const SkinsSaveData&) const = default;
};

void to_json(nlohmann::json& json, const SkinsSaveData& data);
void from_json(const nlohmann::json& json, SkinsSaveData& data);

/// Which skin slots are open (bought, granted or earned), which one is selected, and the
/// progress towards the next, saved as one record under "Skins". The record is made on the
/// first read of a fresh save (the configured start slot open and selected), kept for the
/// rest of the run and written at every change. Main thread only.
class SkinsManager {
 public:
  SkinsManager() = delete;

  using SaveData = SkinsSaveData;
  static constexpr const char* SaveDataKey = "Skins";

  /// After every selection, with the selected slot's skin for the variant in force.
  static inline const Notification<SkinData*> SelectedSkinChange;

  static const SaveData& Data();
  static void SetData(const SaveData& data);
  static int SelectedSkinIndex();
  /// Saves the selection and announces its skin. Selecting a slot outside the catalogue is
  /// refused with std::out_of_range, nothing saved.
  static void SetSelectedSkinIndex(int index);
  /// The selected slot's skin; null when the save names a slot the catalogue no longer has.
  static SkinData* SelectedSkin();
  /// The selected slot's skin for `visual` (the variant in force when null), for the views
  /// that dress the squad: null, with the reason logged once, when there is no catalogue to
  /// read, so the game plays on in the plain look.
  static SkinData* TrySelectedSkin(const VisualData* visual = nullptr);
  static float NextSkinProgress();
  static void SetNextSkinProgress(float value);
  static bool IsSkinOpen(int index);
  /// Whether at least `count` slots are open.
  static bool IsAllSkinOpened(int count);
  /// Opens the slot; an open slot changes nothing and saves nothing.
  static void OpenSkin(int index);
  /// Opens every slot whose progress conditions all hold; the slots opened now, in order.
  static std::vector<int> OpenEarnedSkins();
  static SkinsConfig& Config();

  /// Forgets the cached record, as a new start of the program does.
  static void ResetForTests();
};

}  // namespace game
