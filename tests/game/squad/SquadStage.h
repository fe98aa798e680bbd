#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "game/cart/MoverStage.h"
#include "game/economy/ShopItem.h"
#include "game/meta/TrackerStage.h"
#include "game/persistence/StoreSavingType.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadContent.h"
#include "game/squad/SquadJoiner.h"
#include "support/TempDir.h"

namespace gametest {

// A physics world with a save of its own and the squad's content (SquadContent.h). The
// level is not being played unless a test plays it.
struct SquadStage : MoverStage {
  test::TempDir saves;

  SquadStage() {
    WriteTrackingConfigs(*this);
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
  }

  // The squad on a ladder of `ladder` counts, before its first frame.
  game::Squad& MakeSquad(const std::vector<int>& ladder, const std::vector<int>& counts = {3, 2}) {
    WriteSquadContent(*this, ladder, counts);
    return *Spawn(SquadTemplate()).GetComponent<game::Squad>();
  }
  // A free character of `level` at `at`.
  game::SquadJoiner& Free(glm::vec3 at, int level = 0) {
    engine::GameObject& object = Spawn(CharacterTemplate(level, "Free"));
    object.transform().SetPosition(at);
    return *object.GetComponent<game::SquadJoiner>();
  }
  static game::ShopItem& SquadSize() { return dynamic_cast<game::ShopItem&>(Store().Load("Shop/SquadSize")); }
  static const engine::Template& Gunner(int level) {
    return dynamic_cast<const engine::Template&>(Store().Load("Prefabs/Gunner" + std::to_string(level)));
  }
  static game::SquadJoiner& Member(const game::Squad& squad, std::size_t index) { return *squad.Joiners().at(index); }
};

}  // namespace gametest
