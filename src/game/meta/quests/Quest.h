#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "game/economy/IReward.h"
#include "game/meta/quests/ICompleteType.h"
#include "game/meta/quests/ILifeTime.h"
#include "game/meta/tracking/TrackingVariable.h"

namespace game {

/// A short goal on a tracked variable, with the reward its claim pays and when it expires.
/// Loaded by name from QuestsConfig's resource folder.
class Quest final : public engine::Asset {
 public:
  static void DeclareFields(engine::FieldList<Quest>& fields);

  std::string HeaderName;
  std::string Description;
  std::unique_ptr<ICompleteType> CompletionType;
  TrackingVariable AttachedVariable;
  std::unique_ptr<IReward> Reward;
  std::unique_ptr<ILifeTime> LifeTime;
};

}  // namespace game
