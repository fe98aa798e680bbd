/*
 * Writes a small set of popup templates and configs as JSON, then builds a game screen that uses
 * them. The work runs while the screen reference is being initialised, which is possible because
 * the UiStage base, with its world and write helpers, is already constructed by then. Content is
 * written before the GameScreen component is added, so it is in place whenever the screen looks it
 * up.
 */
#include "game/ui/PopupStage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gametest {
namespace {

const char* const kBackground = R"({"template": {"name": "Background", "components": [
    {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"class": "CanvasGroup"},
    {"class": "UiImage", "fields": {"color": "#00000099"}},
    {"class": "Button", "id": "button"},
    {"class": "PopupBackground", "fields": {"Button": "button"}}]}})";

// The string "content" in _canvasGroup refers to the id on the child's CanvasGroup, so both must
// change together. The child starts inactive, which leaves the showing to the root.
const char* const kFirst = R"({"template": {"name": "First", "components": [
    {"class": "RectTransform"},
    {"class": "ProbePopup", "fields": {"_root": {"class": "CanvasGroupRoot", "fields": {"_canvasGroup": "content"}}}}],
  "children": [{"name": "Content", "active": false, "components": [
    {"class": "RectTransform"}, {"class": "CanvasGroup", "id": "content"}]}]}})";

const char* const kAnimated = R"({"template": {"name": "Animated", "components": [
    {"class": "RectTransform"},
    {"class": "Animator", "id": "animator"},
    {"class": "DelayTriggerProvider", "id": "delay", "fields": {"_delay": 0.5}},
    {"class": "ProbePopup", "fields": {"_root": {"class": "AnimatorRoot", "fields": {
        "_subRoot": "body", "_animator": "animator", "_triggerProvider": "delay"}}}}],
  "children": [{"name": "Body", "id": "body", "active": false}]}})";

// The name becomes the object's name and popupClass its component class, so PlainPopup("Second")
// is a Popup called Second. Both are pasted in unescaped and must not contain quotes or
// backslashes.
std::string PlainPopup(const std::string& name, const std::string& popupClass = "Popup") {
  return R"({"template": {"name": ")" + name + R"(", "components": [{"class": ")" + popupClass + R"("}]}})";
}

}  // namespace

PopupStage::PopupStage(std::vector<std::string> extraPopups) : screen(MakeScreen(extraPopups)) {}

game::GameScreen& PopupStage::MakeScreen(const std::vector<std::string>& extraPopups) {
  Write("Popups/Background", kBackground);
  Write("Popups/First", kFirst);
  Write("Popups/Animated", kAnimated);
  for (const char* name : {"Second", "StartGamePopup", "LosePopup"})
    Write(std::string("Popups/") + name, PlainPopup(name));
  std::string extraPaths;
  // Each extra serves as file name, object name and component class at once. Its path carries a
  // leading comma because it follows a list that already has entries: "Foo" adds , "Popups/Foo"
  // before the closing bracket.
  for (const std::string& popupClass : extraPopups) {
    Write("Popups/" + popupClass, PlainPopup(popupClass, popupClass));
    extraPaths += R"(, "Popups/)" + popupClass + R"(")";
  }
  // Order matters: First and Animated are both ProbePopups, and opening by type takes the one
  // listed earlier.
  WriteConfig("PopupsConfig", R"({"class": "PopupsConfig", "fields": {
      "popups": ["Popups/First", "Popups/Second", "Popups/Animated", "Popups/StartGamePopup", "Popups/LosePopup")" +
                                  extraPaths + R"(],
      "PopupsBackground": "Popups/Background"}})");
  // The win popup saves where the player stands once it has paid.
  WriteConfig("SaveConfig", R"({"class": "SaveConfig", "fields": {"SavingBackend": {"class": "StoreSavingType"}}})");
  engine::GameObject& object = world.ActiveScene().CreateObject("Screen");
  object.AddComponent<engine::RectTransform>();
  object.AddComponent<engine::Canvas>();
  return object.AddComponent<game::GameScreen>();
}

}  // namespace gametest
