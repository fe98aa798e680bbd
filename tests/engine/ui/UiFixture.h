#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScene.h"

namespace engine::test_ui {

// A headless world on the default 720x1280 screen, with pointer input
// played from a script and the project's fonts. A canvas at the reference
// resolution maps canvas units to pixels one to one.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    world.Service<Input>().SetSource(&input);
    world.Service<Fonts>().SetFolder(SE_ASSETS_DIR "/fonts");
  }
  ~UiFixture() override { world.Service<Input>().SetSource(nullptr); }

  Canvas& MakeCanvas(const char* name = "Canvas", int sortOrder = 0) {
    GameObject& object = world.ActiveScene().CreateObject(name);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortOrder(sortOrder);
    return canvas;
  }

  // A child with a rectangle from `min` to `max` in its parent's rectangle,
  // as pinned at the parent's lower-left corner.
  RectTransform& MakeBox(GameObject& parent, const char* name, glm::vec2 min, glm::vec2 max) {
    GameObject& object = parent.CreateChild(name);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(min);
    rect.SetSizeDelta(max - min);
    return rect;
  }

  // A box with a plain image, so the pointer can hit it.
  UiImage& MakePanel(GameObject& parent, const char* name, glm::vec2 min, glm::vec2 max) {
    return MakeBox(parent, name, min, max).gameObject().AddComponent<UiImage>();
  }

  void Step() {
    clock.Advance(1.0 / 60.0);
    world.Tick();
  }
  long long NextFrame() const { return world.time().FrameCount() + 1; }
  void PressAt(glm::vec2 p) {
    input.Press(NextFrame(), p);
    Step();
  }
  void MoveTo(glm::vec2 p) {
    input.Move(NextFrame(), p);
    Step();
  }
  void ReleaseAt(glm::vec2 p) {
    input.Release(NextFrame(), p);
    Step();
  }
  void Tap(glm::vec2 p) {
    input.Press(NextFrame(), p);
    input.Release(NextFrame(), p);
    Step();
  }

  ManualClock clock;
  World world{clock};
  ScriptedInputSource input;
};

}  // namespace engine::test_ui
