/*
 * Checks that queued animation states wait their turn on one Animator. The stage builds a
 * controller with three states, gives it to the hero's Animator and steps the world in fixed
 * frames. Two actions on the same hero are authored through their field declarations, fired at
 * different moments, and judged by the name of the state playing afterwards.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/actions/QueueAnimationAction.h"

namespace {

// Frames of 0.1 s; "Idle" loops every second, "Wave" and "Bow" play once for half a second.
struct QueueAnimationActionStage {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::AnimatorController controller;
  std::unique_ptr<engine::AnimationClip> idle = std::make_unique<engine::AnimationClip>("Idle", 1.0f, true);
  std::unique_ptr<engine::AnimationClip> wave = std::make_unique<engine::AnimationClip>("Wave", 0.5f, false);
  std::unique_ptr<engine::AnimationClip> bow = std::make_unique<engine::AnimationClip>("Bow", 0.5f, false);
  engine::GameObject& hero = world.ActiveScene().CreateObject("hero");
  engine::Animator* animator = nullptr;

  QueueAnimationActionStage() {
    engine::AnimatorLayer layer;
    // The states hold plain pointers to the clips, which the stage owns and must keep alive while
    // the animator plays them.
    layer.states = {{"Idle", idle.get(), 1.0f}, {"Wave", wave.get(), 1.0f}, {"Bow", bow.get(), 1.0f}};
    controller.AddLayer(layer);
    animator = &hero.AddComponent<engine::Animator>();
    animator->SetController(&controller);
  }
  std::string Playing() const { return std::string(animator->CurrentState().name); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(0.1);
      world.Tick();
    }
  }
};

// Sets the authored fields the way content does, through their declarations.
void Author(game::QueueAnimationAction& action, engine::Animator* animator, const std::string& state) {
  // In gives the field's address inside this action as an untyped pointer, so each cast below must
  // name exactly the type the field was declared with.
  const engine::FieldSet& fields = engine::ClassRegistry::Of<game::QueueAnimationAction>().OwnFields();
  *static_cast<engine::Handle<engine::Animator>*>(fields.Find("_animation")->In(&action)) = animator;
  *static_cast<std::string*>(fields.Find("_animationName")->In(&action)) = state;
}

TEST(QueueAnimationAction, PlaysEachQueuedStateAfterTheOnesBeforeHavePlayedThrough) {
  QueueAnimationActionStage s;
  s.Frames(3);  // Idle, 0.3 s into its first loop
  auto& wave = s.hero.AddComponent<game::QueueAnimationAction>();
  auto& bow = s.hero.AddComponent<game::QueueAnimationAction>();
  Author(wave, s.animator, "Wave");
  Author(bow, s.animator, "Bow");
  wave.Fire();
  s.Frames(5);
  EXPECT_EQ(s.Playing(), "Idle") << "the loop playing now finishes first";
  // Now at about 1.1 s: Idle's loop ended at 1.0, so Wave has just begun and runs until about 1.5.
  s.Frames(3);
  EXPECT_EQ(s.Playing(), "Wave");
  bow.Fire();
  s.Frames(2);
  EXPECT_EQ(s.Playing(), "Wave") << "Bow waits for Wave to end";
  // This reaches about 1.8 s, after Wave's end and before Bow's own half second is over at about
  // 2.0.
  s.Frames(5);
  EXPECT_EQ(s.Playing(), "Bow");
}

}  // namespace
