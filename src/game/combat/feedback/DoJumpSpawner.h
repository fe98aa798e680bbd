#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

/// A burst of copies that hop out of this object onto the ground around it (coins out of a
/// fallen enemy). Content callbacks call Spawn.
class DoJumpSpawner final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<DoJumpSpawner>& fields);

  /// SpawnCountsMin..SpawnCountsMax copies (both included), each under this object's parent,
  /// jumping once to a random point RadiusMin..RadiusMax away, at height YTargetPosition.
  void Spawn();

 private:
  engine::Handle<const engine::Template> Prefab;
  float RadiusMin = 1.0f;
  float RadiusMax = 2.0f;
  float JumpPowerMin = 1.0f;
  float JumpPowerMax = 2.0f;
  float Duration = 0.5f;
  float YTargetPosition = 0.0f;
  int SpawnCountsMin = 1;
  int SpawnCountsMax = 3;
};

}  // namespace game
