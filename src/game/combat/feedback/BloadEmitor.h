#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

class Damageable;

/// Copies a hit effect where its object stands on every hit of the Damageable beside it. The
/// copy is a scene root, unturned, and removes itself: nothing here keeps or destroys it.
class BloadEmitor final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<BloadEmitor>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTakeDamage(int lost);

  engine::Handle<const engine::Template> _bloadPrefab;
  engine::Handle<Damageable> _damagable;
  engine::ListenerToken _damageToken;
};

}  // namespace game
