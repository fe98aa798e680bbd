/*
 * Checks the providers that show and hide a popup's body: by fading a canvas group, by an animator
 * with a completion trigger, or by switching a transform on and off. HolderJson builds one holder
 * that any of them can work on, with its body hidden at the start. The parameterised tests put
 * each kind through the same contract of state, timing and callbacks, and the fixture tests below
 * cover what is particular to one kind.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UiProbes.h"
#include "game/ui/UiStage.h"
#include "game/ui/roots/AnimationTriggerProvider.h"
#include "game/ui/roots/AnimatorRoot.h"
#include "game/ui/roots/CanvasGroupRoot.h"
#include "game/ui/roots/TransformRoot.h"

namespace {

using gametest::RootHolder;

// The root text is pasted into HolderJson as it stands, so it must be valid JSON that uses the ids
// defined there. The strings are not owned and must outlive the case.
struct ProviderCase {
  const char* name;
  // The RootHolder's "root" value; the shown object is the child "Body" (id "body").
  const char* root;
  // Zero means that completion comes within the Enable or Disable call itself.
  double seconds;  // until a show or hide completes
};
void PrintTo(const ProviderCase& c, std::ostream* os) { *os << c.name; }

// A holder whose child "Body" starts hidden, with an animator and its triggers on the holder.
std::string HolderJson(const ProviderCase& c) {
  // Every holder gets the animator, both triggers and the canvas group, whether its root uses them
  // or not, so one template serves all kinds. The 0.3 s delay must match the AnimatorRoot case
  // below.
  return std::string(R"({"name": "Holder", "components": [
      {"class": "RootHolder", "fields": {"root": )") +
         c.root + R"(}},
      {"class": "Animator", "id": "animator"},
      {"class": "DelayTriggerProvider", "id": "delay", "fields": {"_delay": 0.3}},
      {"class": "AnimationTriggerProvider", "id": "clipEnd"}],
    "children": [{"name": "Body", "id": "body", "active": false, "components": [
      {"class": "CanvasGroup", "id": "group"},
      {"class": "RectTransform"}]}]})";
}

class RootProviders : public ::testing::TestWithParam<ProviderCase> {
 protected:
  // Members are initialised in declaration order: the stage spawns the holder, and root and body
  // are then looked up in it. Moving the declarations would break this.
  RootProviders()
      : holder(stage.Spawn("UI/Holder", HolderJson(GetParam()))),
        root(*holder.GetComponent<RootHolder>()->root),
        body(*holder.Find("Body")) {}

  // Runs until just before the animation's end, then past it; the completions seen at each.
  std::pair<int, int> CompletionsAround(const int& completions) {
    // Stops two frames short of the end, notes the count, then runs three frames to land one past
    // it. The counter is a reference, so the second value is read after those frames. A kind with
    // zero seconds skips the wait and should have completed already.
    const double seconds = GetParam().seconds;
    if (seconds > 0) stage.StepSeconds(seconds - 2 * gametest::UiStage::kFrame);
    const int before = completions;
    stage.Step(3);
    return {before, completions};
  }

  gametest::UiStage stage;
  engine::GameObject& holder;
  game::RootProvider& root;
  engine::GameObject& body;
};

TEST_P(RootProviders, ReportCompletionOnceTheShowAndTheHideHaveFinished) {
  int shown = 0;
  root.Enable([&] { ++shown; });
  EXPECT_TRUE(body.ActiveSelf()) << "shown at once, animated after";
  EXPECT_TRUE(root.IsActive());
  // An animated kind gives 0 then 1, an instant one 1 and 1.
  EXPECT_EQ(CompletionsAround(shown), std::make_pair(GetParam().seconds > 0 ? 0 : 1, 1));

  int hidden = 0;
  root.Disable([&] { ++hidden; });
  EXPECT_EQ(CompletionsAround(hidden), std::make_pair(GetParam().seconds > 0 ? 0 : 1, 1));
  EXPECT_FALSE(body.ActiveSelf());
  EXPECT_FALSE(root.IsActive());
  // Runs well past both animations to catch a callback that fires a second time.
  stage.StepSeconds(1.0);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
}

TEST_P(RootProviders, DoNothingWhenAlreadyInTheAskedState) {
  int completions = 0;
  // The body starts hidden, so this Disable changes nothing and its callback is dropped, not
  // called at once. The second Enable below is the same case for a body already shown.
  root.Disable([&] { ++completions; });
  root.Enable();
  stage.StepSeconds(1.0);
  root.Enable([&] { ++completions; });
  stage.StepSeconds(1.0);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(body.ActiveSelf());
}

TEST_P(RootProviders, DisableInstantlyHidesAtOnce) {
  root.Enable();
  stage.StepSeconds(1.0);
  // No frame runs between this and the checks, so hiding cannot depend on an animation.
  root.DisableInstantly();
  EXPECT_FALSE(body.ActiveSelf());
  EXPECT_FALSE(root.IsActive());
}

// The 0.2 s relies on CanvasGroupRoot's default duration, since its JSON sets none, while 0.3 s
// comes from the delay in HolderJson. TransformRoot has no effect configured here and so completes
// instantly.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RootProviders,
    ::testing::Values(
        ProviderCase{"CanvasGroupRoot",
                     R"({"class": "CanvasGroupRoot", "fields": {"_canvasGroup": "group"}})", 0.2},
        ProviderCase{
            "AnimatorRoot",
            R"({"class": "AnimatorRoot", "fields": {"_subRoot": "body", "_animator": "animator",
                         "_triggerProvider": "delay"}})",
            0.3},
        ProviderCase{"TransformRoot", R"({"class": "TransformRoot", "fields": {"_root": "body"}})",
                     0.0}),
    [](const auto& c) { return std::string(c.param.name); });

// A provider added without references (content must name them, so it is made in code, as a
// designer's tool adding one would) finds them under the object it is added to.
TEST(RootProviderReset, FillsTheReferencesFromTheParentsChildren) {
  // Factories rather than finished objects, because each pass needs a new provider for its own
  // stage and holder.
  const std::pair<const char*, std::function<std::unique_ptr<game::RootProvider>()>> kinds[] = {
      {"CanvasGroupRoot", [] { return std::make_unique<game::CanvasGroupRoot>(); }},
      {"AnimatorRoot", [] { return std::make_unique<game::AnimatorRoot>(); }},
      {"TransformRoot", [] { return std::make_unique<game::TransformRoot>(); }}};
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    gametest::UiStage stage;
    // The holder's own TransformRoot only fills the template and is never switched here; the
    // provider under test is the one made below.
    engine::GameObject& holder =
        stage.Spawn("UI/Holder", HolderJson({"", R"({"class": "TransformRoot", "fields": {"_root": "body"}})", 0}));
    std::unique_ptr<game::RootProvider> root = make();
    engine::GameObject& body = *holder.Find("Body");
    // Reset has to find the references among the holder's children, since nothing else sets them.
    // It must run before Enable, which needs a body to show.
    root->Reset(holder);
    EXPECT_EQ(root->Root(), &body);
    int shown = 0;
    root->Enable([&] { ++shown; });
    // One second is longer than any of the three kinds takes, so a single wait serves them all.
    stage.StepSeconds(1.0);
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(shown, 1);
    root->Disable();
    stage.StepSeconds(1.0);
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_TRUE(holder.ActiveSelf()) << "the holder itself is never the root";
  }
}

struct RootFixture : ::testing::Test {
  gametest::UiStage stage;
  // Only the root text matters here; the name and seconds are not read by HolderJson. The pointer
  // into the caller's string is needed only until HolderJson has copied the text.
  engine::GameObject& Holder(const std::string& root) {
    return stage.Spawn("UI/Holder", HolderJson({"", root.c_str(), 0}));
  }
};

TEST_F(RootFixture, CanvasGroupRootFadesInOverItsDurationAndANewFadeReplacesTheRunningOne) {
  engine::GameObject& holder =
      Holder(R"({"class": "CanvasGroupRoot", "fields": {"_canvasGroup": "group"}})");
  game::RootProvider& root = *holder.GetComponent<RootHolder>()->root;
  auto& group = *holder.Find("Body")->GetComponent<engine::CanvasGroup>();
  int hidden = 0;
  root.Enable();
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
  // Six frames land partway through the fade, so the alpha must lie strictly between its two ends.
  stage.Step(6);
  EXPECT_GT(group.Alpha(), 0.0f);
  EXPECT_LT(group.Alpha(), 1.0f);
  // The hide is replaced before a frame has run, so its callback must be dropped and the body must
  // end fully visible.
  root.Disable([&] { ++hidden; });
  root.ForceEnable();
  stage.StepSeconds(1.0);
  EXPECT_EQ(hidden, 0) << "the hide was replaced before it ended";
  EXPECT_TRUE(group.gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

// Uses the clipEnd trigger in place of the timed one, so completion depends on the event's name.
// An unknown event is ignored, and a repeated end event finds nothing left to complete.
TEST_F(RootFixture, AnimationTriggerCompletesOnceOnTheClipsEndEvent) {
  engine::GameObject& holder = Holder(R"({"class": "AnimatorRoot", "fields": {"_subRoot": "body",
      "_animator": "animator", "_triggerProvider": "clipEnd"}})");
  game::RootProvider& root = *holder.GetComponent<RootHolder>()->root;
  auto& clipEnd = *holder.GetComponent<game::AnimationTriggerProvider>();
  int shown = 0;
  root.Enable([&] { ++shown; });
  stage.StepSeconds(1.0);
  EXPECT_EQ(shown, 0) << "no time limit: only the clip's end completes";
  clipEnd.OnAnimationEvent("SomethingElse");
  EXPECT_EQ(shown, 0);
  clipEnd.OnAnimationEvent(game::AnimationTriggerProvider::kCompletedEvent);
  clipEnd.OnAnimationEvent(game::AnimationTriggerProvider::kCompletedEvent);
  EXPECT_EQ(shown, 1);
}

// Unlike the plain TransformRoot case, this one has an effect: Enable sets the scale to 0.5 at
// once, then it grows to 1 over 0.2 s. The 0.3 s step goes past the end, so the final scale can be
// compared exactly.
TEST_F(RootFixture, TransformRootPlaysItsScaleEffect) {
  engine::GameObject& holder = Holder(R"({"class": "TransformRoot", "fields": {"_root": "body",
      "_activationEffect": {"class": "ScaleTransform", "fields": {"InitialValue": [0.5, 0.5, 0.5],
          "_tweenParameters": {"Duration": 0.2}}}}})");
  game::RootProvider& root = *holder.GetComponent<RootHolder>()->root;
  engine::Transform& body = holder.Find("Body")->transform();
  root.Enable();
  EXPECT_EQ(body.LocalScale(), glm::vec3(0.5f));
  stage.StepSeconds(0.3);
  EXPECT_EQ(body.LocalScale(), glm::vec3(1.0f));
}

}  // namespace
