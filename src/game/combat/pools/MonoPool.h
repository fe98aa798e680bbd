#pragma once

#include <optional>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/combat/pools/ObjectPool.h"

namespace engine {
class Template;
}

namespace game {

/// Owns the pool of one template on a scene object and fills it on creation
/// (Awake), before any wave takes from it. Instances are roots of this
/// object's scene.
class MonoPool final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<MonoPool>& fields);

  const engine::Template* Prefab() const { return _prefab.Get(); }
  int Size() const { return _size; }
  bool IsAutoExpandable() const { return _isAutoExpandable; }
  /// Null until the component is created.
  ObjectPool* Pool() { return _pool ? &*_pool : nullptr; }

 protected:
  void Awake() override;

 private:
  // Authored.
  engine::Handle<const engine::Template> _prefab;
  int _size = 0;
  bool _isAutoExpandable = true;

  std::optional<ObjectPool> _pool;
};

}  // namespace game
