#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/levels/visuals/VisualData.h"

namespace game {

/// A visual variant the player opens over the levels. Its state is saved under its ID: the
/// locked flag under ID + "_locked" (as "True" or "False"), the progress towards opening it
/// under "PROGRESS_SELECTED_" + ID.
class UnlockableVisualData : public VisualData {
 public:
  static constexpr const char* CURRENT_SELECTED_ID_KEY = "STATIC_Selected_ID_InProgress";

  static void DeclareFields(engine::FieldList<UnlockableVisualData>& fields);

  const std::string& ID() const { return _id; }
  bool IsLockedAtStart() const { return _isLockedAtStart; }
  int LevelsToUnlock() const { return _levelsToUnlock; }

  /// The saved flag; IsLockedAtStart while none is saved.
  bool IsLocked() const;
  void SetLocked(bool locked) const;
  int Progress() const;
  void SetProgress(int levels) const;

  /// The ID of the variant being opened; "-1" while there is none.
  static std::string CurrentSelectedID();
  static void SetCurrentSelectedID(const std::string& id);

 private:
  std::string LockedKey() const { return _id + "_locked"; }
  std::string ProgressKey() const { return "PROGRESS_SELECTED_" + _id; }

  std::string _id;
  bool _isLockedAtStart = false;
  int _levelsToUnlock = 8;
};

}  // namespace game
