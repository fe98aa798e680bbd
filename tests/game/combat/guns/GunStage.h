#pragma once

#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/DamageableStage.h"
#include "game/combat/guns/Bullet.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/pools/GlobalPool.h"
#include "game/combat/pools/ObjectPool.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"

namespace gametest {

// A thin-skinned target: a Damageable of `team` with 10 HP, a counting effect and a ball of
// radius 0.5, or a box `thickness` thick along x when one is given.
inline std::string TargetJson(const std::string& name, const std::string& team, float thickness = 0) {
  const std::string collider =
      thickness > 0 ? R"({"class": "BoxCollider", "fields": {"size": [)" + std::to_string(thickness) + R"(, 2, 2]}})"
                    : R"({"class": "SphereCollider"})";
  return R"({"name": ")" + name + R"(", "components": [{"class": "CountingEffect"},
      {"class": "Damageable", "fields": {"_team": ")" + team + R"(", "_maxHp": 10}}, )" + collider + "]}";
}

// A level being played, a pool of "Prefabs/Bullet" (a kinematic trigger ball of radius 0.1,
// coloured by side) and gunners firing "Weapons/Test", which each test writes.
struct GunStage : DamageableStage {
  GunStage() {
    engine::GameRandom().Seed(7);
    engine::GameObject& flow = Scene().CreateObject("flow");
    flow.AddComponent<game::GameStateHandler>();
    // Its first frame would restart a whole level; guns only ask whether one is played.
    flow.AddComponent<game::GameLogic>().SetEnabled(false);
    game::EventManager::Invoke(game::GameStatesEM::StartGame);
    Write("materials/Own", R"({"class": "Material"})");
    Write("materials/Blue", R"({"class": "Material"})");
    Write("Prefabs/Bullet", R"({"template": {"name": "Bullet", "components": [
        {"class": "Bullet"},
        {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
        {"class": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
        {"class": "MeshRenderer", "id": "look", "fields": {"material": "materials/Own"}},
        {"class": "BulletMaterialByOwnedTeam", "fields": {"Renderer": "look",
            "MaterialsByTeam": [{"Team": "Player", "Material": "materials/Blue"}]}}]}})");
  }

  // Pool first, so that its bullets exist before any gun fires.
  game::ObjectPool& Pool(int size = 2, bool expandable = true) {
    Write("Prefabs/BulletPool", R"({"template": {"name": "BulletPool", "components": [
        {"class": "MonoPool", "fields": {"Prefab": "Prefabs/Bullet", "Size": )" +
                                       std::to_string(size) + R"(, "IsAutoExpandable": )" +
                                       (expandable ? "true" : "false") + R"(}}, {"class": "GlobalPool"}]}})");
    Spawn("Prefabs/BulletPool");
    return *game::GlobalPool::FindPool<game::Bullet>(BulletTemplate());
  }
  static const engine::Template& BulletTemplate() {
    return dynamic_cast<const engine::Template&>(Store().Load("Prefabs/Bullet"));
  }

  // `volley` is the JSON array of BulletsPerShot entries, each with "BulletPrefab" added.
  void Weapon(const std::string& volley, const std::string& more = "") const {
    Write("Weapons/Test", R"({"class": "WeaponData", "fields": {"BulletsPerShot": )" + volley +
                              (more.empty() ? "" : ", " + more) + "}}");
  }
  static std::string Entry(const std::string& fields) {
    return R"({"BulletPrefab": "Prefabs/Bullet", )" + fields + "}";
  }

  // A gunner of `team` at the origin with its muzzle 0.5 up, facing +z; `extraComponents`
  // (each after a comma) may refer to its gun as "gun".
  game::Gun& Gunner(const std::string& team = "Player", const std::string& extraComponents = "") {
    // A path of its own each time: the store keeps what it loaded.
    const std::string path = "Prefabs/Gunner" + std::to_string(++_gunners);
    Write(path, R"({"template": {"name": "Gunner", "components": [
        {"class": "Damageable", "id": "life", "fields": {"_team": ")" + team + R"(", "_maxHp": 10}},
        {"class": "Gun", "id": "gun", "fields": {"Data": "Weapons/Test", "AttachedDamagable": "life", "ShotPoint": "muzzle"}})" +
                               extraComponents + R"(],
        "children": [{"name": "Muzzle", "id": "muzzle", "position": [0, 0.5, 0]}]}})");
    return *Spawn(path).GetComponent<game::Gun>();
  }

  engine::GameObject& Spawn(const std::string& path) {
    const auto& prefab = dynamic_cast<const engine::Template&>(Store().Load(path));
    return engine::Instantiate(prefab, Scene(), {.keepName = true});
  }
  engine::GameObject& SpawnJson(const std::string& path, const std::string& object) {
    Write(path, R"({"template": )" + object + "}");
    return Spawn(path);
  }

  double Step() const { return world.time().FixedDeltaTime(); }
  void Frames(int count, double length = 0) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(length > 0 ? length : Step());
      world.Tick();
    }
  }

 private:
  int _gunners = 0;
};

}  // namespace gametest
