#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/World.h"
#include "game/core/actions/ActionBase.h"
#include "game/core/config/ConfigFixture.h"

namespace gametest {

// Notes in one log, "<object>.<call>", each fire and each call of its
// invokable methods, so that tests see the order across objects.
class WiringProbe : public game::ActionBase {
 public:
  static std::vector<std::string>& Log();
  static std::vector<std::string> Take();
  static void DeclareFields(engine::FieldList<WiringProbe>& fields);

  void Fire() override { Note("Fire"); }
  void Ping() { Note("Ping"); }
  void Flag(bool value) { Note(value ? "Flag(true)" : "Flag(false)"); }
  void Count(int value) { Note("Count(" + std::to_string(value) + ")"); }

 private:
  void Note(const std::string& call) { Log().push_back(gameObject().Name() + "." + call); }
};

// A world stepped in frames of 0.02 s (one physics step each) with scripted
// input, reading scenes and assets from a fresh folder through the program's
// store; the store outlives the world, so listeners leave event assets first.
struct WiringStage : ConfigFixture {
  engine::ManualClock clock;
  engine::ScriptedInputSource input;
  engine::World world{clock};

  WiringStage();
  ~WiringStage();

  // Writes `json` as the file for an asset path ("Events/Ping" -> Events/Ping.json).
  void Write(const std::string& path, const std::string& json) const;
  // Loads `json` as the active scene.
  engine::Scene& Load(const std::string& json);
  void Frame(double seconds = 0.02);
  engine::GameObject& Find(const std::string& name);
  template <class T>
  T& Get(const std::string& objectName) {
    return *Find(objectName).GetComponent<T>();
  }
};

}  // namespace gametest
