#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CameraTargetGroup;
}

namespace game {

/// Keeps the camera target group on its object in step with the player's squad: one entry
/// per member, in the squad's order, each of the same weight and radius.
class CameraSetterBySquad final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CameraSetterBySquad>& fields);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _weightByElement = 1.0f;
  float _radiusByElement = 1.0f;

  engine::Handle<engine::CameraTargetGroup> _group;
};

}  // namespace game
