/*
 * Runs a world on a manual clock with scripted input and file-backed scenes. A test writes its
 * assets, loads a scene from JSON, fires actions or steps frames, then reads the order of calls
 * from the log that the probes share.
 */
#include "game/core/WiringStage.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/content/ClassRegistry.h"
#include "engine/content/FileSceneSource.h"
#include "engine/input/Input.h"

namespace gametest {

SE_CLASS(WiringProbe, game::ActionBase);

std::vector<std::string>& WiringProbe::Log() {
  static std::vector<std::string> log;
  return log;
}

// Leaves the log empty, so each Take returns just the calls noted since the one before.
std::vector<std::string> WiringProbe::Take() { return std::exchange(Log(), {}); }

void WiringProbe::DeclareFields(engine::FieldList<WiringProbe>& fields) {
  fields.Method("Ping", &WiringProbe::Ping).Method("Flag", &WiringProbe::Flag).Method("Count", &WiringProbe::Count);
}

WiringStage::WiringStage() {
  world.Service<engine::Input>().SetSource(&input);
  world.SetSceneSource(std::make_unique<engine::FileSceneSource>(Store()));
}

// The log is static and outlives the stage; entries left here would show up in the next test.
WiringStage::~WiringStage() { WiringProbe::Log().clear(); }

void WiringStage::Write(const std::string& path, const std::string& json) const {
  std::filesystem::path file = assets / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << json;
}

engine::Scene& WiringStage::Load(const std::string& json) {
  Write("scenes/Wiring", json);
  world.LoadScene("Wiring");
  return world.ActiveScene();
}

void WiringStage::Frame(double seconds) {
  // The clock moves first, so the tick sees the new time.
  clock.Advance(seconds);
  world.Tick();
}

engine::GameObject& WiringStage::Find(const std::string& name) {
  engine::GameObject* object = world.ActiveScene().Find(name);
  if (!object) throw std::logic_error("no object '" + name + "' in the scene");
  return *object;
}

}  // namespace gametest
