#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// A piece of a runner track, laid along z by LegacyRunnerLevelGenerator.
class GameElement final : public engine::Component {
 public:
  /// The piece's anchor (a finish piece's finish point); the piece itself when unset.
  engine::Transform& Point() const;
  /// Size.z is the piece's length along the track.
  glm::vec3 Size() const { return _size; }

  static void DeclareFields(engine::FieldList<GameElement>& fields);

 private:
  engine::Handle<engine::GameObject> _point;
  glm::vec3 _size{10, 20, 10};
};

}  // namespace game
