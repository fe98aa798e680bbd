/*
 * Checks how engine::Instantiate copies a tree of objects, taken from a loaded template or a live
 * object, into a scene or under a parent transform. Each test builds its source through the
 * fixture's store or the active scene, makes the copy, then compares references, state and names.
 * The tests about waking read the AwakeProbe records, which show whether Awake ran and what could
 * be found at that moment.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

namespace {

using contenttest::AwakeProbe;
using contenttest::ContentFixture;
using contenttest::Link;
using engine::GameObject;

// A squad: the root's link points at the member and its link, and back.
constexpr const char* kSquad = R"({"template": {"name": "Squad", "id": "squad", "tag": "Player",
  "position": [1, 2, 3], "scale": [2, 2, 2],
  "components": [{"class": "Link", "id": "squadLink", "fields": {"value": 1, "target": "member", "peer": "member"}}],
  "children": [{"name": "Member", "id": "member", "active": false,
                "components": [{"class": "Link", "enabled": false, "fields": {"value": 2, "target": "squad", "peer": "squadLink"}}]}]
}})";

// A root whose probe looks, in Awake, at its last child's link.
constexpr const char* kProbed = R"({"template": {"name": "Probed",
  "components": [{"class": "AwakeProbe", "fields": {"lookFor": "Probed (Clone)/Last", "peer": "last"}}],
  "children": [{"name": "First"}, {"name": "Last", "id": "last", "components": [{"class": "Link", "fields": {"value": 7}}]}]
}})";

// The order of the members matters: world is constructed from clock, and scene is bound to the
// world's active scene.
struct Instantiating : ::testing::Test {
  ContentFixture fixture;
  engine::ManualClock clock;
  engine::World world{clock};
  engine::Scene& scene = world.ActiveScene();

  // Writes the JSON and loads it back by the same path. The downcast is unchecked, so the JSON
  // must have "template" at its top level; another kind of asset here would be undefined
  // behaviour.
  const engine::Template& Load(const char* path, const char* json) {
    fixture.Write(path, json);
    return static_cast<const engine::Template&>(fixture.store.Load(path));
  }
  // The records are reached through a static call and outlive the fixture, so leftovers would
  // upset the tests that count them.
  void TearDown() override { AwakeProbe::Records().clear(); }
};

TEST_F(Instantiating, CopiesTheTreeWithReferencesIntoTheCopy) {
  const auto& squad = Load("Squad", kSquad);
  GameObject& copy = engine::Instantiate(squad, scene);

  ASSERT_EQ(copy.Children().size(), 1u);
  GameObject& member = *copy.Children()[0];
  auto* rootLink = copy.GetComponent<Link>();
  auto* memberLink = member.GetComponent<Link>();
  ASSERT_TRUE(rootLink && memberLink);
  EXPECT_EQ(rootLink->value, 1);
  // Both fields name the id "member" in the file: target, an object reference, gets the object
  // itself, while peer gets the Link on it. In the copy both must lead to the copy's own member.
  EXPECT_EQ(rootLink->target, &member);
  EXPECT_EQ(rootLink->peer, memberLink);
  EXPECT_EQ(memberLink->target, &copy);
  EXPECT_EQ(memberLink->peer, rootLink);

  EXPECT_EQ(copy.Tag(), "Player");
  EXPECT_EQ(copy.transform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(copy.transform().LocalScale(), glm::vec3(2));
  // Member is authored inactive with a disabled link, and copying must not switch either of them
  // on.
  EXPECT_FALSE(member.ActiveSelf());
  EXPECT_FALSE(memberLink->Enabled());
  EXPECT_EQ(member.Name(), "Member");
  EXPECT_EQ(squad.Root().GetComponent<Link>()->target, squad.Root().Children()[0].get()) << "the template is untouched";
}

TEST_F(Instantiating, NamesTheCopyAsACloneUnlessToldToKeepTheName) {
  const auto& squad = Load("Squad", kSquad);
  EXPECT_EQ(engine::Instantiate(squad, scene).Name(), "Squad (Clone)");
  EXPECT_EQ(engine::Instantiate(squad, scene, {.keepName = true}).Name(), "Squad");
}

TEST_F(Instantiating, ALiveObjectKeepsReferencesThatLeaveItsTree) {
  GameObject& outside = scene.CreateObject("Outside");
  GameObject& source = scene.CreateObject("Source");
  GameObject& inner = source.CreateChild("Inner");
  auto& innerLink = inner.AddComponent<Link>();
  auto& sourceLink = source.AddComponent<Link>();
  sourceLink.target = &outside;
  sourceLink.peer = &innerLink;
  innerLink.target = &source;

  // The copy goes under outside, which the source's link also points at. Being the new parent does
  // not make outside part of the copied tree, so that reference still counts as one that leaves
  // it.
  GameObject& copy = engine::Instantiate(source, outside.transform());

  EXPECT_EQ(copy.Parent(), &outside);
  auto* copyLink = copy.GetComponent<Link>();
  GameObject& copyInner = *copy.Children().at(0);
  EXPECT_EQ(copyLink->target, &outside) << "outside the copied tree: kept";
  EXPECT_EQ(copyLink->peer, copyInner.GetComponent<Link>()) << "inside: remapped";
  EXPECT_EQ(copyInner.GetComponent<Link>()->target, &copy);
}

TEST_F(Instantiating, ComponentsWakeOnlyOnceTheWholeCopyExists) {
  const auto& probed = Load("Probed", kProbed);
  // The probe sits on the root and looks for the last child. If each object woke as it was made,
  // the root would wake before Last existed.
  engine::Instantiate(probed, scene);
  ASSERT_EQ(AwakeProbe::Records().size(), 1u);
  const auto& seen = AwakeProbe::Records()[0];
  EXPECT_TRUE(seen.foundLookFor);
  EXPECT_EQ(seen.peerValue, 7) << "the peer's fields were copied before any Awake";
  // Probed, First and Last.
  EXPECT_EQ(seen.objectsInScene, 3);
}

TEST_F(Instantiating, UnderAnInactiveParentComponentsWaitForActivation) {
  const auto& probed = Load("Probed", kProbed);
  GameObject& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  GameObject& copy = engine::Instantiate(probed, parent.transform(), {.keepName = true});
  // Awake is put off under an inactive parent, not dropped: activating the parent below runs it
  // once.
  EXPECT_TRUE(AwakeProbe::Records().empty());
  parent.SetActive(true);
  EXPECT_EQ(AwakeProbe::Records().size(), 1u);
  EXPECT_EQ(copy.Parent(), &parent);
}

TEST_F(Instantiating, ACopyUnderItsOwnSourceCopiesTheTreeAsItWas) {
  GameObject& source = scene.CreateObject("Source");
  source.CreateChild("A").AddComponent<Link>();
  // The copy lands beside A, so source ends with two children, while the copy has only A. A walk
  // that saw the newly attached child would copy the copy as well.
  GameObject& copy = engine::Instantiate(source, source.transform());
  EXPECT_EQ(source.Children().size(), 2u);
  EXPECT_EQ(copy.Children().size(), 1u);
}

TEST_F(Instantiating, IntoADetachedTreeNothingWakes) {
  const auto& probed = Load("Probed", kProbed);
  auto detached = std::make_unique<GameObject>("Detached");
  // The detached object belongs to no scene, so the copy is attached to it in full but has nowhere
  // to wake.
  engine::Instantiate(probed, detached->transform());
  EXPECT_TRUE(AwakeProbe::Records().empty());
  EXPECT_EQ(detached->Children().size(), 1u);
}

TEST_F(Instantiating, AnUnregisteredComponentStopsTheCopyBeforeAnythingExists) {
  GameObject& source = scene.CreateObject("Source");
  source.CreateChild("Child").AddComponent<contenttest::Unregistered>();
  // Counted once source exists, so a half-made copy left in the scene would show as one root more.
  // The unregistered component sits on the child, so the refusal has to come from a look below the
  // root.
  std::size_t roots = scene.Roots().size();
  EXPECT_THROW(engine::Instantiate(source, scene), std::logic_error);
  EXPECT_EQ(scene.Roots().size(), roots);
}

}  // namespace
