#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class AIConfig;
class Enemy;
class Ragdoll;
class RepulsionDamagableEffect;

/// An enemy's death: it goes limp with the push of the hits that killed it, lies for the
/// configured corpse time, waits until it has come to rest, sinks into the ground and goes
/// back to its pool. Revival puts everything back as it was made.
///
/// Sits on the enemy's visual object, beside the Ragdoll: that is what sinks.
class EnemyDeathAnimation final : public engine::Component {
 public:
  struct Callbacks {
    engine::CallbackList StartAnimation;
    engine::CallbackList Hide;
    engine::CallbackList Show;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  static void DeclareFields(engine::FieldList<EnemyDeathAnimation>& fields);

 protected:
  void Awake() override;
  void OnDisable() override { _sink.Kill(); }

 private:
  void OnDead();
  void OnAlive();
  void Hide();
  bool IsStill() const;
  void StartSinking();

  Callbacks _events;
  engine::Handle<Enemy> _enemy;
  engine::Handle<engine::Collider> _mainEnemyCollider;
  engine::Handle<engine::MeshRenderer> _rendererToChangeMaterial;
  engine::Handle<engine::Material> _deathMaterial;
  engine::Handle<engine::GameObject> _rootVisualHip;

  engine::Handle<RepulsionDamagableEffect> _effect;
  engine::Handle<Ragdoll> _ragdoll;
  engine::Handle<AIConfig> _config;
  engine::Handle<engine::Material> _normalMaterial;
  glm::vec3 _startLocalPosition{0.0f};
  glm::vec3 _startHipLocalPosition{0.0f};
  glm::quat _startHipLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Tween _sink;
};

}  // namespace game
