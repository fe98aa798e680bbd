#pragma once

#include "engine/scene/Component.h"

namespace game {

class VisualData;

/// Selects the visual variant of the level count reached: the cycle's next variant every
/// NextVisualByLevelsConfig.LevelsCountForNewVisual levels, back to the first after the
/// last. Runs on its first frame and, while enabled, at every level load, so a variant
/// chosen by hand lasts until the next level.
class NextVisualByLevelsCount final : public engine::Component {
 public:
  /// The variant for `levelsPassed` levels; null for an empty cycle.
  static VisualData* VisualFor(int levelsPassed);
  static void SelectVisual();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelLoaded() { SelectVisual(); }
};

}  // namespace game
