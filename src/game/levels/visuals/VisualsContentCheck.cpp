/*
 * Searches the content's JSON files for components whose settings disagree with the configured
 * visual variants, and returns the problems found. CheckVisualVariants first gathers the variant
 * paths and the level count from the two configurations, then parses each file and lets FileCheck
 * walk it. The walk carries a JSON pointer along, so each problem names the exact spot. The files
 * are examined as raw JSON, with no component being created.
 */
#include "game/levels/visuals/VisualsContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/detail/JsonText.h"
#include "game/levels/visuals/LevelPassedProgressBar.h"
#include "game/levels/visuals/NextVisualByLevelsConfig.h"
#include "game/levels/visuals/VisualConfig.h"
#include "game/levels/visuals/VisualData.h"

namespace game {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Escapes a key for use in a JSON pointer, where "/" separates steps and "~" starts an escape:
// "a/b~c" becomes "a~1b~0c". Going character by character keeps the "~" of a fresh escape from
// being escaped again.
std::string PointerStep(std::string key) {
  std::string step;
  for (const char c : key) {
    if (c == '~') {
      step += "~0";
    } else if (c == '/') {
      step += "~1";
    } else {
      step += c;
    }
  }
  return step;
}

// The context for one file. It holds references to the caller's data, so it must not outlive the
// call that builds it.
struct FileCheck {
  const std::string& file;
  const std::vector<std::string>& variants;
  // The levels a variant lasts, when NextVisualByLevelsConfig loads.
  std::optional<int> perVisual;
  // A reference, so the const methods can still append to the caller's list.
  std::vector<engine::ContentProblem>& problems;

  void Component(const json& component, const std::string& pointer) const {
    // Null when "fields" is missing or not an object; the branches below then treat each field as
    // absent.
    const json* fields = component.contains("fields") && component["fields"].is_object() ? &component["fields"] : nullptr;
    const std::string cls = component.value("class", "");
    if (cls == "MaterialByVisualVariant") {
      std::set<std::string> dressed;
      // Without a usable Materials list the set stays empty, and each variant is reported as
      // missing.
      if (fields && fields->contains("Materials") && (*fields)["Materials"].is_array()) {
        for (const json& entry : (*fields)["Materials"]) {
          if (entry.is_object() && entry.contains("Visual") && entry["Visual"].is_string()) dressed.insert(entry["Visual"]);
        }
      }
      for (const std::string& variant : variants) {
        if (dressed.count(variant) == 0) {
          problems.push_back({file, pointer + "/fields/Materials",
                              "no material for the visual variant " + variant + " of Configs/VisualConfig"});
        }
      }
    } else if (cls == "LevelPassedProgressBar") {
      const json* count = fields && fields->contains("LevelCountToNextVisual") ? &(*fields)["LevelCountToNextVisual"] : nullptr;
      // An absent or non-numeric count falls back to the component's default, so a bar that leaves
      // the field out is also compared with the configuration.
      const int levels = count && count->is_number() ? count->get<int>() : LevelPassedProgressBar::kDefaultLevelCount;
      if (levels < 1) {
        // The two counts are compared only if the configured one is at least 1; a lower one is
        // reported once by CheckVisualVariants, not again for each bar. A bar with 8 against a
        // configured 5 is a problem, as it would be half full when the variant changes.
        problems.push_back({file, pointer + "/fields/LevelCountToNextVisual", "below 1: the bar could never fill"});
      } else if (perVisual && *perVisual >= 1 && levels != *perVisual) {
        problems.push_back({file, pointer + "/fields/LevelCountToNextVisual",
                            "counts " + std::to_string(levels) + " levels to the next variant, but " +
                                "Configs/NextVisualByLevelsConfig changes it every " + std::to_string(*perVisual)});
      }
    }
  }

  // Every object with a "class" that sits in a "components" list, wherever it is nested.
  void Walk(const json& value, const std::string& pointer, bool inComponents) const {
    // Arrays pass inComponents on to their elements, while an object sets it anew for each child
    // by key. In {"components": [{"class": ...}]} the list gets true and so does its element,
    // checked at "/components/0"; that element's "fields" gets false. The walk goes on inside a
    // component, so nested lists are reached too.
    if (value.is_object()) {
      if (inComponents && value.contains("class")) Component(value, pointer);
      for (const auto& [key, child] : value.items()) Walk(child, pointer + "/" + PointerStep(key), key == "components");
    } else if (value.is_array()) {
      for (std::size_t i = 0; i < value.size(); ++i) Walk(value[i], pointer + "/" + std::to_string(i), inComponents);
    }
  }
};

}  // namespace

std::vector<engine::ContentProblem> CheckVisualVariants(engine::ResourceStore& store) {
  std::vector<engine::ContentProblem> problems;
  std::optional<int> perVisual;
  // The cast gives null both for a failed load and for an asset of another class; perVisual then
  // stays empty and bars are checked only for being below 1.
  if (const auto* levels = dynamic_cast<const NextVisualByLevelsConfig*>(store.TryLoad("Configs/NextVisualByLevelsConfig"))) {
    perVisual = levels->LevelsCountForNewVisual;
    if (*perVisual < 1) {
      problems.push_back({store.FileOf("Configs/NextVisualByLevelsConfig").string(), "/fields/LevelsCountForNewVisual",
                          "below 1: no level count selects a variant"});
    }
  }
  // A file that does not load is the file checks' to report.
  const auto* config = dynamic_cast<const VisualConfig*>(store.TryLoad("Configs/VisualConfig"));
  // Held as asset paths, the form compared with the "Visual" strings in the files. If the
  // configuration does not load, the list stays empty and no material is reported missing.
  std::vector<std::string> variants;
  if (config) {
    for (const auto& visual : config->AllVisualVatiantsInGame()) {
      if (visual) variants.push_back(visual->Path());
    }
    // The starting variant can lie outside the cycle and still be shown, so it needs materials as
    // well.
    if (const VisualData* start = config->SelectedFromStart()) variants.push_back(start->Path());
    // unique drops only neighbouring repeats, hence the sort: b, a, b becomes a, b, b and then a,
    // b. A starting variant that is also in the cycle is thus reported once.
    std::sort(variants.begin(), variants.end());
    variants.erase(std::unique(variants.begin(), variants.end()), variants.end());
  }
  std::vector<fs::path> files;
  std::error_code error;
  // With the error code, a failure to open or advance ends the loop instead of throwing; files
  // gathered by then are still checked.
  for (auto it = fs::recursive_directory_iterator(store.Root(), error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the problems come out in the same order on each
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string file = path.string();
    json root;
    try {
      // Read as the loader reads content: its limits keep the walk below off a deep stack.
      root = engine::ParseContentJson(engine::ReadContentText(path, file), file);
    } catch (const engine::ContentError&) {
      continue;  // the file checks report it
    }
    FileCheck{file, variants, perVisual, problems}.Walk(root, "", false);
  }
  return problems;
}

}  // namespace game
