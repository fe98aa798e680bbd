#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

class Damageable;

/// One group of the finish fight's enemies, taken from the pool of its template. Idle while
/// disabled; enabling it starts it (a layout brings its enemies in), and once Count of them
/// have died it disables itself. Every disable raises WaveEnded.
class EnemyWave : public engine::Component {
 public:
  struct Callbacks {
    engine::CallbackList WaveEnded;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  /// The enemy template; a pool of it must be registered (GlobalPool).
  engine::Handle<const engine::Template> Prefab;
  /// Enemies in the wave. A wave of 0 never ends.
  int Count = 0;
  Callbacks Events;

  int RemainingAliveDamageableCount() const { return _remainingAliveDamageableCount; }

  static void DeclareFields(engine::FieldList<EnemyWave>& fields);

 protected:
  /// Finds the pool (std::runtime_error "pool not found" without one) and resets the count;
  /// the layouts extend it to bring their enemies in.
  void OnEnable() override;
  void OnDisable() override;

  /// Takes one enemy from the pool, stands it at `position` and starts its rise there.
  void CreateDamageable(glm::vec3 position);

 private:
  struct Subscription {
    engine::Handle<Damageable> damageable;
    engine::ListenerToken token;
  };

  void OnDeathDamageable(Damageable& damageable);
  void Unsubscribe(Subscription& subscription);

  int _remainingAliveDamageableCount = 0;
  std::vector<Subscription> _subscriptions;
};

}  // namespace game
