/*
 * Writes a complete skins catalogue into the stage's own assets folder: visuals, a currency,
 * skins, their outfits and the config that ties them together. The constructor writes all the
 * files before it clears the static managers, so that a test begins with nothing held over from an
 * earlier one. A test can edit `catalogue`, call WriteCatalogue and then Restart to run against
 * the changed config.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/economy/EconomyStage.h"
#include "game/economy/skins/SkinData.h"
#include "game/economy/skins/SkinsManager.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/VariableTracker.h"

namespace gametest {

// A skins catalogue of its own: `count` skins "Skins/Skin<i>" for the variant Visuals/Main,
// each priced at 10 * (i + 1) coins and dressing its wearer in the outfit Outfits/Skin<i>
// (a hat named "Hat<i>"). Restart() is the next run of the program.
struct SkinsStage : EconomyStage {
  explicit SkinsStage(int count = 6, int startIndex = 0) {
    WriteTrackingConfigs(*this);
    Write("Visuals/Main", R"({"class": "VisualData"})");
    Write("Visuals/Other", R"({"class": "VisualData"})");
    WriteConfig("VisualConfig",
                R"({"class": "VisualConfig", "fields": {"_allVisualVatiantsInGame": ["Visuals/Main", "Visuals/Other"],)"
                R"( "_selectedFromStart": "Visuals/Main"}})");
    Write("Currencies/Coins", R"({"class": "Currency", "fields": {"StartCount": 0}})");
    nlohmann::json slots = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
      const std::string name = "Skin" + std::to_string(i);
      WriteSkin(name, "Outfits/" + name);
      Write("Outfits/" + name, R"({"template": {"name": "Outfit)" + std::to_string(i) +
                                   R"(", "children": [{"name": "Hat)" + std::to_string(i) + R"("}]}})");
      // Each slot offers its skin for Visuals/Main only; Visuals/Other has no skin in the
      // catalogue.
      slots.push_back({{"SkinVariantsByVisual", {{{"Visual", "Visuals/Main"}, {"Skin", "Skins/" + name}}}}});
    }
    catalogue = {{"class", "SkinsConfig"},
                 {"fields", {{"UnlockFromStartIndex", startIndex}, {"UnlockedSkinsByGameProgress", slots}}}};
    WriteCatalogue();
    ResetRun();
  }
  ~SkinsStage() { ResetRun(); }

  void WriteSkin(const std::string& name, const std::string& outfit, int price = -1) {
    // A negative price asks for the default, worked out from the digits after \"Skin\": \"Skin2\"
    // gives 10 * (2 + 1) = 30. A name without a number there makes std::stoi throw unless a price
    // is passed; 0 is a price of its own.
    const int count = price >= 0 ? price : 10 * (std::stoi(name.substr(4)) + 1);
    Write("Skins/" + name,
          nlohmann::json{
              {"class", "SkinData"},
              {"fields",
               {{"Icon", {{"Symbol", "*"}}},
                {"ShopDefaultPrice",
                 {{"class", "CurrencyPrice"}, {"fields", {{"Currency", "Currencies/Coins"}, {"Count", count}}}}},
                {"Outfit", outfit}}}}
              .dump());
  }
  void WriteCatalogue() const { WriteConfig("SkinsConfig", catalogue.dump()); }

  // Hides the base version and is not virtual, so a call through an EconomyStage reference would
  // leave the managers' state in place.
  void Restart() {
    EconomyStage::Restart();
    ResetRun();
  }
  static void ResetRun() {
    game::SkinsManager::ResetForTests();
    game::VariableTracker::ResetForTests();
  }
  // The reference belongs to the current run; ask again after Restart.
  game::SkinData& Skin(int index) { return Load<game::SkinData>("Skins/Skin" + std::to_string(index)); }

  nlohmann::json catalogue;
};

}  // namespace gametest
