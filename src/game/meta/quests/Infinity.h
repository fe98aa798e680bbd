#pragma once

#include "engine/content/Fields.h"
#include "game/meta/quests/ILifeTime.h"

namespace game {

/// A quest that never expires.
class Infinity final : public ILifeTime {
 public:
  static void DeclareFields(engine::FieldList<Infinity>& fields);

  float Progress(const QuestData& /*record*/) const override { return 0; }
};

}  // namespace game
