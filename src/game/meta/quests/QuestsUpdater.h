#pragma once

#include <optional>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/meta/quests/QuestsSectionRefill.h"

namespace game {

class QuestsConfig;

/// Ticks the active quests every UpdateQuestsTime seconds of game time, for the whole run:
/// its object is kept across scene loads, and a second updater stands down. Each tick also
/// runs the daily and weekly refills, so quests are issued, and expire and renew, from the
/// first start on, whether or not the quests popup was ever opened. Nothing runs while the
/// meta game's quests are switched off.
class QuestsUpdater final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<QuestsUpdater>& fields);

  /// The updater of the run, while it lives.
  static QuestsUpdater* Instance() { return _instance.Get(); }

  QuestsConfig& Config() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refill();

  static inline engine::Handle<QuestsUpdater> _instance;

  std::optional<QuestsSectionRefill> _daily;
  std::optional<QuestsSectionRefill> _weekly;
  double _previousTick = 0;
};

}  // namespace game
