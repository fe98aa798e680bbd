#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/economy/IReward.h"

namespace game {

class SkinData;

/// Opens a skin's slot (a quest's or a chest's prize).
class UnlockSkin final : public IReward {
 public:
  static void DeclareFields(engine::FieldList<UnlockSkin>& fields);

  void TakeReward() override;

  engine::Handle<game::SkinData> SkinData;
};

}  // namespace game
