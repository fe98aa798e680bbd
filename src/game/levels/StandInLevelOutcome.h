#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Stand-in for the squad and the cart, which are not in the game yet: lets a test or a
/// callback list end the level. Goes once the finish fight and the squad's death raise Win
/// and Fail themselves.
class StandInLevelOutcome final : public engine::Component {
 public:
  void Win();
  void Fail();

  static void DeclareFields(engine::FieldList<StandInLevelOutcome>& fields);
};

}  // namespace game
