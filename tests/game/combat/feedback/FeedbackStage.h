#pragma once

#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "game/cart/CartStage.h"
#include "game/core/actions/CallbackAction.h"

namespace gametest {

// A world with the shipped feedback templates, materials and animations, for fixtures that
// paste them under objects of their own as a level designer would.
struct FeedbackStage : CartStage {
  FeedbackStage() {
    for (const char* path : {"Prefabs/Feedback", "Prefabs/CoinPickUp.json", "UI/CartHPBar.json",
                             "UI/CartDamageVignette.json", "Animations/Vignette", "fonts"}) {
      CopyShipped(path);
    }
    CopyShippedCartAndDoor();
  }

  // A copy of the shipped template at `path` as a child of `parent`.
  engine::GameObject& PasteUnder(const std::string& path, engine::GameObject& parent) {
    const auto& prefab = dynamic_cast<const engine::Template&>(Store().Load(path));
    return engine::Instantiate(prefab, parent.transform(), {.keepName = true});
  }

  // Counts into `count` the fires of the `index`-th CallbackAction on `object`.
  static void CountFires(engine::GameObject& object, int index, int& count) {
    object.GetComponents<game::CallbackAction>().at(static_cast<std::size_t>(index))->Init([&count] { ++count; });
  }
};

}  // namespace gametest
