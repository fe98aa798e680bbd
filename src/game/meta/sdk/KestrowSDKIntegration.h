#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/KestrowIntegration.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace game {

class ShopItem;

/// Reports to the publisher's SDK: each level load as a level start, each win or loss as a
/// level end with the whole seconds of game time since the load, and each upgrade bought of
/// the tracked shop items. It lives across scene loads, and only the first one lives: a
/// scene loaded again brings a second, which removes itself before it reports anything.
class KestrowSDKIntegration final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<KestrowSDKIntegration>& fields);

  /// Whole seconds of game time since the current level was loaded (or, before the first
  /// load, since this bridge started); it runs on after a level's end until the next load.
  int CurrentLevelPlaytime() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnResetLevel();
  void OnLevelWin();
  void OnLevelFailed();
  void ReportFinished(engine::LevelResult result);
  engine::KestrowIntegration& Sdk();

  static inline engine::Handle<KestrowSDKIntegration> _instance;

  std::vector<engine::Handle<ShopItem>> TrackingItems;
  // Scaled game time of the last level load.
  double _levelLoadedAt = 0;
  EventDisposal _disposal;
};

}  // namespace game
