/*
 * Builds a small playable level out of JSON written to a test store, so that squad characters can
 * be tested without the shipped content. The constructor writes the configs, prefabs and shop
 * ladders, sets the bought levels, builds the navigation mesh, loads the scene and runs one frame.
 * Tests then reach the squad and its members through the accessors, add free characters, and drive
 * the stick with events scheduled for the coming frame. Time passes only when a frame is run, so a
 * change that needs a tick shows after Frame or Frames.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavTestLevels.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/WiringStage.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/ShopItem.h"
#include "game/meta/TrackerStage.h"
#include "game/persistence/StoreSavingType.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"
#include "game/squad/characters/Character.h"
#include "support/TempDir.h"

namespace gametest {

// A 40 x 40 ground with a navigation mesh; the game flow, a pool of test bullets, the drag
// stick, and a squad of `count` test gunners (template maximum 100 hit points) made by the
// squad-size upgrade. Health bonuses 0, 20, 30 and damage bonuses 0, 4 are on sale for free,
// at the levels `healthLevel` and `damageLevel` when the squad is made. Frames are one physics
// step of 0.02 s.
struct CharacterStage : WiringStage {
  test::TempDir saves;

  // The stick's base (200 x 200) sits at (360, 320) of the 720 x 1280 screen.
  static constexpr glm::vec2 kStick{360, 320};

  // The order matters: the save store has to be open before upgrade levels are set, each asset has
  // to be written before something loads it, and the levels have to be set before the scene
  // creates the squad. With healthLevel 1 and damageLevel 1 a gunner ends up with 100 + 20 = 120
  // hit points and 4 added damage.
  explicit CharacterStage(int count = 3, int healthLevel = 0, int damageLevel = 0) {
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    WriteTrackingConfigs(*this);
    WriteConfig("GameConfig", R"({"class": "GameConfig", "fields": {"Control": {"sensetivity": 1}}})");
    Write("Visuals/Default", R"({"class": "VisualData"})");
    WriteConfig("VisualConfig", R"({"class": "VisualConfig", "fields": {"_allVisualVatiantsInGame": ["Visuals/Default"],
        "_selectedFromStart": "Visuals/Default"}})");
    Write("materials/Member", R"({"class": "Material", "fields": {"color": "#3060FF"}})");
    Write("materials/Free", R"({"class": "Material", "fields": {"color": "#808080"}})");
    Write("Shop/Health", Ladder("AddSquadHealth", "AddedHealth", {0, 20, 30}));
    Write("Shop/Damage", Ladder("AddDamage", "AddedDamage", {0, 4}));
    // The ladder has a single step worth `count`, so the squad gets its size without a purchase; a
    // count of 0 gives a stage with no members.
    Write("Shop/Size", Ladder("SquadCount", "Count", {count}));
    Write("Prefabs/TestBullet", R"({"template": {"name": "TestBullet", "components": [
        {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
        {"class": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}}, {"class": "Bullet"}]}})");
    // A bullet flies 10 units at speed 20, about half a second. The attack distance of 8 decides
    // how near a test has to put an enemy.
    Write("Weapons/Test", R"({"class": "WeaponData", "fields": {"AttackDistance": 8, "DelayBetweenShots": 0.1,
        "BulletsPerShot": [{"Damage": 1, "ShotSpeed": 20, "Distance": 10, "BulletPrefab": "Prefabs/TestBullet"}]}})");
    Write("Animations/Gunner", kController);
    // kGunner is the bare template object and gets its wrapper here, which lets a test edit the
    // text and wrap it again under another path.
    Write("Prefabs/Gunner", std::string(R"({"template": )") + kGunner + "}");
    WriteConfig("MergeConfig", R"({"class": "MergeConfig", "fields": {"Levels": [{"Prefab": "Prefabs/Gunner"}]}})");
    // Levels bought before the squad is made.
    Item("Shop/Health").SetCurrentUpgradeIndex(healthLevel);
    Item("Shop/Damage").SetCurrentUpgradeIndex(damageLevel);

    // The mesh is built before the scene is loaded, so it is already there when the squad's
    // navigation agents are created.
    engine::NavMeshGeometry geometry;
    navtest::AddGround(geometry, 40, 40);
    world.Service<engine::NavigationWorld>().Build(geometry);
    Load(kScene);
    // The squad makes its members before its first frame.
    Frame();
  }

  // Hands out the store's own object, the one the characters refer to, so buying or setting a
  // level on it reaches them. A path that holds another class makes the reference cast throw
  // std::bad_cast.
  static game::ShopItem& Item(const std::string& path) { return dynamic_cast<game::ShopItem&>(Store().Load(path)); }
  game::Squad& Squad() { return Get<game::Squad>("Squad"); }
  // The index is a place in the squad's current list, not a lasting identity: when member 1
  // leaves, the former member 2 answers to 1. Take the reference before such a change. An index
  // past the end throws std::out_of_range.
  game::Character& Member(std::size_t index) { return *Squad().Joiners().at(index)->gameObject().GetComponent<game::Character>(); }

  // A copy of the template at `path`, standing at `at`.
  engine::GameObject& Spawn(const std::string& path, glm::vec3 at) {
    const auto& prefab = dynamic_cast<const engine::Template&>(Store().Load(path));
    // The copy keeps the template's name, which tests that expect a record such as "Pad.Ping"
    // count on.
    engine::GameObject& copy = engine::Instantiate(prefab, world.ActiveScene(), {.keepName = true});
    copy.transform().SetPosition(at);
    return copy;
  }
  // A free gunner standing at `at`.
  game::Character& Free(glm::vec3 at) { return *Spawn("Prefabs/Gunner", at).GetComponent<game::Character>(); }

  static void PlayLevel() { game::EventManager::Invoke(game::GameStatesEM::StartGame); }

  // Input is stamped with the number of the frame about to run: with 7 frames counted, the event
  // is for frame 8, which the following Frame() plays.
  long long Next() const { return world.time().FrameCount() + 1; }
  // Holds the stick deflected by `offset` pixels from its centre.
  void Deflect(glm::vec2 offset) {
    // Pressing at the centre first, in a frame of its own, gives the stick a neutral start before
    // the move. An offset of {60, 0} then holds the finger at (420, 320). Two frames pass, and the
    // stick stays held until Rest().
    input.Press(Next(), kStick);
    Frame();
    input.Move(Next(), kStick + offset);
    Frame();
  }
  void Rest() {
    input.Release(Next(), kStick);
    Frame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Builds the JSON of an upgradable shop item with one free upgrade per value, in the order
  // given, so a value's position is its upgrade index. {0, 20, 30} makes index 0 worth nothing and
  // index 2 worth 30. The values are totals for their level, not steps to be added up.
  static std::string Ladder(const std::string& cls, const std::string& field, std::initializer_list<int> values) {
    std::string upgrades;
    for (int value : values) {
      if (!upgrades.empty()) upgrades += ", ";
      upgrades += R"({"_reward": {"class": ")" + cls + R"(", "fields": {")" + field + R"(": )" + std::to_string(value) +
                  R"(}}, "_price": {"class": "Free"}})";
    }
    return R"({"class": "ShopItem", "fields": {"IsUpgradable": true, "Upgrades": [)" +
           upgrades + "]}}";
  }

  // Idle is the default state and no transitions are listed, so Death and Finish are not reached
  // through the controller's own data.
  static constexpr const char* kController = R"({"class": "AnimatorController", "fields": {
      "_parameters": [{"name": "IsMove", "type": "Bool"}, {"name": "IsShoot", "type": "Bool"}],
      "_layers": [{"name": "Base", "defaultState": "Idle",
                   "states": [{"name": "Idle"}, {"name": "Death"}, {"name": "Finish"}]}]}})";

  // The ids tie the parts together: "root", "gun", "muzzle", "animator", "body" and "dress" are
  // what the reference fields name. Tests look up the children "Visual" and "Body" by name, and
  // one test replaces the exact text of the HealthUpgrade entry, so renaming or reformatting those
  // breaks them.
  static constexpr const char* kGunner = R"({"name": "Gunner", "id": "root", "components": [
      {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
      {"class": "CapsuleCollider", "fields": {"isTrigger": true, "radius": 0.4, "height": 1.6, "center": [0, 0.8, 0]}},
      {"class": "Damageable", "fields": {"_maxHp": 100}},
      {"class": "SquadJoiner"},
      {"class": "NavMeshAgent"},
      {"class": "SmoothLookAtTarget", "fields": {"RotateSpeed": 10}},
      {"class": "NavMeshMovement", "fields": {"_movementSpeed": 5}},
      {"class": "GunnerAI", "fields": {"Gun": "gun"}},
      {"class": "Gun", "id": "gun", "fields": {"Data": "Weapons/Test", "AttachedDamagable": "root", "ShotPoint": "muzzle"}},
      {"class": "CurrencyCollector"},
      {"class": "Character", "fields": {"DamageUpgrade": "Shop/Damage", "HealthUpgrade": "Shop/Health"}}],
    "children": [
      {"name": "Muzzle", "id": "muzzle", "position": [0, 1, 0.5]},
      {"name": "Visual", "components": [
          {"class": "Animator", "id": "animator", "fields": {"_controller": "Animations/Gunner"}},
          {"class": "CharacterAnimator", "fields": {"AttachedCharacter": "root", "Animator": "animator"}}],
        "children": [{"name": "Body", "components": [
          {"class": "MeshRenderer", "id": "body", "fields": {"primitive": "Capsule"}},
          {"class": "MaterialByVisualVariant", "id": "dress", "fields": {"AttachedRenderer": "body",
              "Materials": [{"Visual": "Visuals/Default", "Material": "materials/Member"}]}},
          {"class": "CharacterVisual", "fields": {"AttachedJoiner": "root", "NonSquadMaterial": "materials/Free",
              "MovementVisual": "dress"}}]}]}]})";

  // The squad's speed is 0, so it stays at the origin and its slots keep fixed world positions:
  // slot 0 at the centre, slots 1 to 4 on the ring at distance 2, the next ones at distance 4. The
  // stick's area covers the full width and lower half of the 720 x 1280 screen, which puts its
  // middle at (360, 320).
  static constexpr const char* kScene = R"({"objects": [
    {"name": "Flow", "components": [{"class": "GameStateHandler"}, {"class": "GameLogic", "enabled": false}]},
    {"name": "Bullets", "components": [{"class": "MonoPool", "fields": {"Prefab": "Prefabs/TestBullet", "Size": 20}},
                                       {"class": "GlobalPool"}]},
    {"name": "Controls", "components": [{"class": "Canvas"}, {"class": "RectTransform"}],
     "children": [{"name": "Stick", "components": [
        {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0]}},
        {"class": "UiImage", "fields": {"color": "#00000000"}},
        {"class": "Joystick", "fields": {"background": "base", "handle": "knob"}}],
      "children": [{"name": "Base", "components": [
          {"class": "RectTransform", "id": "base", "fields": {"pivot": [0, 0], "sizeDelta": [200, 200]}},
          {"class": "UiImage", "fields": {"raycastTarget": false}}],
        "children": [{"name": "Knob", "components": [
            {"class": "RectTransform", "id": "knob", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [80, 80]}},
            {"class": "UiImage", "fields": {"raycastTarget": false}}]}]}]}]},
    {"name": "Squad", "components": [
        {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
        {"class": "RingSquadPositions", "id": "ring", "fields": {"IsIncludeCenterPoint": true,
            "_rings": [{"Distance": 2, "RingCount": 4}, {"Distance": 4, "RingCount": 8}]}},
        {"class": "TorsionInputProvider"},
        {"class": "SquadMovement", "fields": {"MovementSpeed": 0}},
        {"class": "Squad", "fields": {"SquadPositions": "ring", "CountsUpgrades": "Shop/Size"}}]}]})";
};

}  // namespace gametest
