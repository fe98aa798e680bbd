/*
 * Drives scripted pointer input through a UI world and checks which object is hit, which events it
 * hears and which callbacks run. Every test starts from one canvas holding a button that covers
 * (100, 100) to (300, 200) and counts its clicks, then adds siblings, popups, groups or masks
 * around it. Input goes in through the fixture's press, move, release and tap helpers, and results
 * come back through the click count, the event log, the state of the controls and the pointer
 * service. Tests that ask the scene for a raycast directly run a layout after placing objects,
 * since no frame step has done it for them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

using test_ui::UiFixture;

// Writes down every pointer event its object hears.
class EventLog : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
 public:
  // The log is held by reference, so the vector must outlive every event this component can still
  // hear.
  explicit EventLog(std::vector<std::string>& log) : _log(log) {}
  void OnPointerDown(const PointerEventData&) override { Write("down"); }
  void OnPointerUp(const PointerEventData&) override { Write("up"); }
  void OnPointerClick(const PointerEventData&) override { Write("click"); }
  void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
  void OnPointerExit(const PointerEventData&) override { Write("exit"); }

 private:
  // Entries carry the name of the object that heard the event, not the one that was hit, which
  // lets a test see where an event ended up, as in "Button down".
  void Write(const char* what) { _log.push_back(gameObject().Name() + " " + what); }
  std::vector<std::string>& _log;
};

class PointerEventsTest : public UiFixture {
 protected:
  void SetUp() override {
    root = &MakeCanvas().gameObject();
    button = &MakePanel(*root, "Button", {100, 100}, {300, 200}).gameObject().AddComponent<Button>();
    // This listener is registered before any that a test adds, which matters to the test with a
    // throwing callback.
    button->OnClick().Add([this] { ++clicks; });
  }

  PointerEvents& Events() { return world.Service<PointerEvents>(); }

  GameObject* root = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  std::vector<std::string> log;
};

TEST_F(PointerEventsTest, AClickIsAPressAndReleaseOverTheSameButton) {
  Tap({150, 150});
  EXPECT_EQ(clicks, 1) << "a tap within one frame";

  PressAt({150, 150});
  EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
  EXPECT_EQ(button->gameObject().GetComponent<UiImage>()->Tint(), button->PressedColor()) << "shown by the tint";
  // The pointer travels 140 units across but (290, 190) is still inside the button's 300 by 200
  // far corner, so distance alone must not cancel a click.
  MoveTo({290, 190});
  ReleaseAt({290, 190});
  EXPECT_EQ(clicks, 2) << "moving within the button keeps the click";
  EXPECT_EQ(button->CurrentState(), Selectable::State::Normal);

  // The pressed look is dropped while the pointer is still held down, before the release arrives.
  PressAt({150, 150});
  MoveTo({500, 500});
  EXPECT_EQ(button->CurrentState(), Selectable::State::Normal) << "no longer pressed once the pointer left";
  ReleaseAt({500, 500});
  EXPECT_EQ(clicks, 2) << "released off the button: no click";

  // The reverse order: the release lands on the button, but the press at (500, 500) hit nothing,
  // so there is no pressed object to match it with.
  PressAt({500, 500});
  MoveTo({150, 150});
  ReleaseAt({150, 150});
  EXPECT_EQ(clicks, 2) << "a press that began elsewhere does not click";

  button->SetInteractable(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 2) << "not interactable";
  EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
}

// The probe points are chosen by overlap: (120, 120) lies in the button alone, (275, 175) lies in
// both the button and the later panel, and (600, 600) lies in neither. The dim panel spans the
// whole canvas and starts inactive, so the first raycasts see only the two siblings.
TEST_F(PointerEventsTest, TheTopmostTargetTakesThePointer) {
  // A later sibling lies on top; a popup canvas with a higher sort order lies over everything.
  UiImage& later = MakePanel(*root, "Later", {250, 150}, {400, 250});
  Canvas& popup = MakeCanvas("Popup", 5);
  UiImage& dim = MakePanel(popup.gameObject(), "Dim", {0, 0}, {720, 1280});
  dim.gameObject().SetActive(false);
  world.Service<UiScene>().Layout();
  UiScene& scene = world.Service<UiScene>();
  EXPECT_EQ(scene.Raycast({120, 120}), &button->gameObject());
  EXPECT_EQ(scene.Raycast({275, 175}), &later.gameObject()) << "the later sibling is on top";
  EXPECT_EQ(scene.Raycast({600, 600}), nullptr);

  later.SetRaycastTarget(false);
  EXPECT_EQ(scene.Raycast({275, 175}), &button->gameObject()) << "not a raycast target: rays pass";

  dim.gameObject().SetActive(true);
  world.Service<UiScene>().Layout();
  EXPECT_EQ(scene.Raycast({120, 120}), &dim.gameObject()) << "the popup's dim background covers the button";
  Tap({150, 150});
  EXPECT_EQ(clicks, 0) << "the popup took the click";
  // The dim panel is a plain image with no pointer handler, yet the press still counts as taken by
  // the UI: being hit is enough.
  EXPECT_TRUE(Events().DownConsumed());

  // The popup behind the button's canvas no longer covers it.
  popup.SetSortOrder(-1);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

// The two group flags are tested on different objects: blocking on the popup above the button,
// interactability on the button itself.
TEST_F(PointerEventsTest, CanvasGroupsCanLetThePointerThroughOrDisableControls) {
  Canvas& popup = MakeCanvas("Popup", 5);
  CanvasGroup& group = popup.gameObject().AddComponent<CanvasGroup>();
  MakePanel(popup.gameObject(), "Dim", {0, 0}, {720, 1280});
  Tap({150, 150});
  EXPECT_EQ(clicks, 0);

  group.SetBlocksRaycasts(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1) << "a group that does not block rays lets the click through";

  // The button's own interactable flag is never changed here; the group alone turns it off, and
  // turning the group back on restores clicking.
  CanvasGroup& own = button->gameObject().AddComponent<CanvasGroup>();
  own.SetInteractable(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1) << "a non-interactable group disables the button";
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
  own.SetInteractable(true);
  Tap({150, 150});
  EXPECT_EQ(clicks, 2);
}

// The label covers (110, 110) to (290, 190) on the canvas, so the tap at (150, 150) hits the text
// first. The text has no handlers, so the events climb to its parent, where the button and the log
// both hear them. The expected list also fixes the order: enter comes before down, and up before
// click.
TEST_F(PointerEventsTest, EventsReachTheNearestAncestorThatTakesThem) {
  Text& label = MakeBox(button->gameObject(), "Label", {10, 10}, {190, 90}).gameObject().AddComponent<Text>();
  label.SetText("Play");
  button->gameObject().AddComponent<EventLog>(log);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1) << "a press on the label clicks the button";
  EXPECT_EQ(log, (std::vector<std::string>{"Button enter", "Button down", "Button up", "Button click"}));
  log.clear();
  MoveTo({600, 600});
  EXPECT_EQ(log, (std::vector<std::string>{"Button exit"}));
}

// Three questions with different lifetimes are told apart: whether this frame's press was taken,
// whether the pointer is over the UI now, and whether the current gesture began there. The last
// one holds through the frame of the release and clears on the next step, so game code can still
// ignore that release.
TEST_F(PointerEventsTest, TheGameSeesWhichPressesTheUiTook) {
  PressAt({150, 150});
  EXPECT_TRUE(Events().DownConsumed());
  EXPECT_TRUE(Events().IsPointerOverUi());
  EXPECT_TRUE(Events().PressStartedOnUi());
  EXPECT_EQ(Events().PressedObject(), &button->gameObject());
  MoveTo({600, 600});
  EXPECT_FALSE(Events().DownConsumed()) << "only in the frame of the press";
  EXPECT_FALSE(Events().IsPointerOverUi());
  EXPECT_TRUE(Events().PressStartedOnUi()) << "the whole gesture belongs to the UI";
  ReleaseAt({600, 600});
  EXPECT_TRUE(Events().PressStartedOnUi()) << "including its release";
  Step();
  EXPECT_FALSE(Events().PressStartedOnUi());

  PressAt({600, 600});
  EXPECT_FALSE(Events().DownConsumed()) << "a press on the game view is the game's";
  EXPECT_FALSE(Events().PressStartedOnUi());
  ReleaseAt({600, 600});
}

// The item is placed relative to the viewport's lower-left corner, so it covers (400, 300) to
// (600, 500) while the mask starts at y = 400. The point (500, 350) is therefore inside the item
// but below the mask.
TEST_F(PointerEventsTest, MasksClipWhatThePointerCanHit) {
  RectTransform& viewport = MakeBox(*root, "Viewport", {400, 400}, {600, 600});
  viewport.gameObject().AddComponent<RectMask>();
  UiImage& item = MakePanel(viewport.gameObject(), "Item", {0, -100}, {200, 100});
  world.Service<UiScene>().Layout();
  EXPECT_EQ(world.Service<UiScene>().Raycast({500, 450}), &item.gameObject());
  EXPECT_EQ(world.Service<UiScene>().Raycast({500, 350}), nullptr) << "the part outside the mask is not there";
}

// A rectangle of negative width or height covers nothing, though its corners sorted would make
// a real one: it neither takes taps nor lets its children take them through its mask.
TEST_F(PointerEventsTest, RectanglesOfNegativeSizeTakeNoTaps) {
  struct Case {
    const char* name;
    glm::vec2 sizeDelta;
  };
  for (const Case& c : {Case{"negative width", {-200, 100}}, Case{"negative height", {200, -100}},
                        Case{"both negative", {-200, -100}}}) {
    SCOPED_TRACE(c.name);
    RectTransform& inverted = MakeBox(*root, "Inverted", {300, 300}, {300, 300});
    inverted.SetSizeDelta(c.sizeDelta);
    Button& taker = inverted.gameObject().AddComponent<UiImage>().gameObject().AddComponent<Button>();
    int taken = 0;
    taker.OnClick().Add([&] { ++taken; });
    RectTransform& mask = MakeBox(*root, "Mask", {500, 500}, {500, 500});
    mask.SetSizeDelta(c.sizeDelta);
    mask.gameObject().AddComponent<RectMask>();
    // This panel covers (200, 200) to (800, 800) on the canvas, so it contains the probed mask
    // point in every case and only the mask can keep it from being hit.
    UiImage& inside = MakePanel(mask.gameObject(), "Inside", {-300, -300}, {300, 300});

    // Both boxes grow from their lower-left pivot, so half the size delta leads to the middle of
    // the area that sorted corners would span. For a delta of (-200, 100) that area is (100, 300)
    // to (300, 400), and the point is (200, 350).
    const glm::vec2 corner = glm::vec2(300, 300) + c.sizeDelta * 0.5f;
    const glm::vec2 maskCorner = glm::vec2(500, 500) + c.sizeDelta * 0.5f;
    world.Service<UiScene>().Layout();
    EXPECT_EQ(world.Service<UiScene>().Raycast(corner), nullptr);
    EXPECT_EQ(world.Service<UiScene>().Raycast(maskCorner), nullptr);
    Tap(corner);
    EXPECT_EQ(taken, 0);

    // The positive sizes are the control: the same objects become hittable, so the earlier misses
    // came from the sign and not from the setup.
    inverted.SetSizeDelta(glm::abs(c.sizeDelta));
    mask.SetSizeDelta(glm::abs(c.sizeDelta));
    world.Service<UiScene>().Layout();
    EXPECT_EQ(world.Service<UiScene>().Raycast({301, 301}), &taker.gameObject()) << "the same size, positive";
    EXPECT_EQ(world.Service<UiScene>().Raycast({501, 501}), &inside.gameObject());
    // Each case reuses the same positions, so the old boxes must be gone before the next one. The
    // step carries out the destruction while the counter captured by the callback is still in
    // scope.
    world.Destroy(inverted.gameObject());
    world.Destroy(mask.gameObject());
    Step();
  }
}

// Changing the input source lets go of the pointer without an up event.
TEST_F(PointerEventsTest, APressThatEndsWithoutAnUpEventClicksNothing) {
  PressAt({150, 150});
  ScriptedInputSource other;
  world.Service<Input>().SetSource(&other);
  Step();
  EXPECT_EQ(button->CurrentState(), Selectable::State::Normal) << "the button let go";
  EXPECT_EQ(Events().PressedObject(), nullptr);
  // The fixture's source has to go back in before the test ends, because the input service holds a
  // pointer to a local object.
  world.Service<Input>().SetSource(&input);
  ReleaseAt({150, 150});
  EXPECT_EQ(clicks, 0) << "neither the lost press nor a stray release clicks";
  Tap({150, 150});
  EXPECT_EQ(clicks, 1) << "the next press clicks as usual";
}

// The cover is a later sibling spanning the whole canvas, so while active it takes every tap meant
// for the button. Inactive or destroyed, it must drop out of hit testing.
TEST_F(PointerEventsTest, DestroyedAndDeactivatedTargetsAreSkipped) {
  GameObject& cover = MakePanel(*root, "Cover", {0, 0}, {720, 1280}).gameObject();
  cover.SetActive(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  cover.SetActive(true);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  world.Destroy(cover);
  Step();
  Tap({150, 150});
  EXPECT_EQ(clicks, 2);

  // The press is remembered across frames, so the pressed object can vanish between down and up;
  // the release must then find no target.
  PressAt({150, 150});
  world.Destroy(button->gameObject());
  Step();
  ReleaseAt({150, 150});
  EXPECT_EQ(clicks, 2) << "a pressed button destroyed mid-press neither clicks nor crashes";
}

// The callbacks run in order: the fixture's counter, the one that throws, then the last. A count
// of 1 in the last shows the exception is contained per callback and does not end the whole round.
TEST_F(PointerEventsTest, AFailingCallbackLeavesTheOthersToRun) {
  int later = 0;
  button->OnClick().Add([] { throw std::runtime_error("broken handler"); });
  button->OnClick().Add([&] { ++later; });
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(later, 1);
}

// The check mark covers (410, 110) to (450, 150), so once it shows, the second tap lands on it or
// its label and has to climb to the toggle. The label is a child of the check mark, so it follows
// only if the whole object is switched, not just the image.
TEST_F(PointerEventsTest, TogglesFlipOnClickAndSwitchTheirWholeOnState) {
  Toggle& toggle = MakePanel(*root, "Toggle", {400, 100}, {460, 160}).gameObject().AddComponent<Toggle>();
  UiImage& check = MakePanel(toggle.gameObject(), "Check", {10, 10}, {50, 50});
  Text& label = MakeBox(check.gameObject(), "Label", {0, 0}, {40, 40}).gameObject().AddComponent<Text>();
  toggle.SetCheckGraphic(&check);
  std::vector<bool> changes;
  toggle.OnValueChanged().Add([&](bool on) { changes.push_back(on); });
  // Attaching the graphic applies the current off state at once, without waiting for a step.
  EXPECT_FALSE(check.IsActiveAndEnabled());
  EXPECT_FALSE(label.IsActiveAndEnabled()) << "the label goes with its check mark";
  Tap({430, 130});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.IsActiveAndEnabled());
  EXPECT_TRUE(label.IsActiveAndEnabled());
  Tap({430, 130});
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(label.IsActiveAndEnabled());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Here the graphic sits on the toggle's own object. Deactivating that object would take the toggle
// down too, so only the image component may be disabled.
TEST_F(PointerEventsTest, AToggleShowingItsOwnGraphicSwitchesOnlyThatGraphic) {
  UiImage& face = MakePanel(*root, "Toggle", {400, 100}, {460, 160});
  Toggle& toggle = face.gameObject().AddComponent<Toggle>();
  toggle.SetCheckGraphic(&face);
  EXPECT_FALSE(face.Enabled());
  EXPECT_TRUE(toggle.IsActiveAndEnabled()) << "the toggle stays, to be switched on again";
  toggle.SetIsOn(true);
  EXPECT_TRUE(face.Enabled());
}

}  // namespace
}  // namespace engine
