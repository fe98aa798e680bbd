/*
 * Writes JSON assets to disk, copies templates into the active scene and runs the world at a fixed
 * frame length.
 */
#include "game/ui/UiStage.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"

namespace gametest {

void UiStage::Write(const std::string& path, const std::string& json) const {
  std::filesystem::path file = assets / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // load.
  std::ofstream(file) << json;
}

engine::GameObject& UiStage::Spawn(const std::string& path) {
  const auto& prefab = dynamic_cast<const engine::Template&>(Store().Load(path));
  return engine::Instantiate(prefab, world.ActiveScene(), {.keepName = true});
}

engine::GameObject& UiStage::Spawn(const std::string& path, const std::string& json) {
  Write(path, R"({"template": )" + json + "}");
  return Spawn(path);
}

void UiStage::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.Advance(kFrame);
    world.Tick();
  }
}

void UiStage::StepSeconds(double seconds) {
  // A part frame counts as a whole one; the 1e-9 keeps rounding noise from adding another. 0.15 s
  // gives 9 frames.
  Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

}  // namespace gametest
