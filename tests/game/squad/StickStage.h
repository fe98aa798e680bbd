#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/FlowStage.h"
#include "game/squad/Joystick.h"
#include "game/squad/TorsionInputProvider.h"

namespace gametest {

// The stick's base (200 x 200, so a radius of 100 pixels) sits at (360, 320) of a 720 x 1280
// screen, inside a touch area over the lower half of the screen.
constexpr glm::vec2 kCentre{360, 320};

inline std::string StickTemplate(const std::string& stickFields) {
  return R"({"name": "Controls", "components": [{"class": "Canvas"}, {"class": "RectTransform"}],
    "children": [{"name": "Stick", "components": [
        {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0]}},
        {"class": "UiImage", "fields": {"color": "#00000000"}},
        {"class": "Joystick", "fields": {"background": "base", "handle": "knob")" +
         (stickFields.empty() ? "" : ", " + stickFields) + R"(}}],
      "children": [{"name": "Base", "components": [
          {"class": "RectTransform", "id": "base", "fields": {"pivot": [0, 0], "sizeDelta": [200, 200]}},
          {"class": "UiImage", "fields": {"raycastTarget": false}}],
        "children": [{"name": "Knob", "components": [
            {"class": "RectTransform", "id": "knob", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [80, 80]}},
            {"class": "UiImage", "fields": {"raycastTarget": false}}]}]}]}]})";
}

// The game flow with a real start popup, the stick, and an object "Squad" with the torsion
// provider, whose axes are authored as `directions`; the configured sensitivity is 2 unless
// given. `squad`, when given, makes the whole template of "Squad" instead (and may write
// content of its own), after the configurations.
struct StickStage : FlowStage {
  explicit StickStage(const std::string& stickFields = "", const std::string& directions = "[1, 1]",
                      float sensitivity = 2, const std::function<std::string(StickStage&)>& squad = {}) {
    Write("Configs/GameConfig",
          R"({"class": "GameConfig", "fields": {"Control": {"sensetivity": )" + std::to_string(sensitivity) + "}}}");
    Write("Configs/MetaGameConfig", R"({"class": "MetaGameConfig", "fields": {}})");
    Write("Popups/StartGamePopup", R"({"template": {"name": "StartGamePopup", "components": [
        {"class": "RectTransform"}, {"class": "StartGamePopup"}]}})");
    Write("Test/Controls", R"({"template": )" + StickTemplate(stickFields) + "}");
    Write("Test/Squad", R"({"template": )" +
                            (squad ? squad(*this)
                                   : R"({"name": "Squad", "components": [
        {"class": "TorsionInputProvider", "fields": {"_directions": )" + directions + "}}]}") +
                            "}");
    Start();
    Spawn("Test/Controls");
    Spawn("Test/Squad");
    Frame();
  }
  void Spawn(const std::string& path) {
    const auto& prefab = dynamic_cast<const engine::Template&>(Store().Load(path));
    engine::Instantiate(prefab, world.ActiveScene(), {.keepName = true});
  }
  long long Next() const { return world.time().FrameCount() + 1; }
  void Press(glm::vec2 at) {
    input.Press(Next(), at);
    Frame();
  }
  void DragTo(glm::vec2 at) {
    input.Move(Next(), at);
    Frame();
  }
  void Release(glm::vec2 at) {
    input.Release(Next(), at);
    Frame();
  }
  game::Joystick& Stick() { return Get<game::Joystick>("Stick"); }
  game::TorsionInputProvider& Provider() { return Get<game::TorsionInputProvider>("Squad"); }
  int Count(const std::string& event) { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

}  // namespace gametest
