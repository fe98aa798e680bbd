#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/economy/CanvasMovementAnimation.h"
#include "game/economy/MovementAnimationParameters.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

/// Flies pick-ups from the level to a UI element (the coin counter). One per game scene.
class CanvasAnimator final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CanvasAnimator>& fields);

  /// The animator of the running game scene; null when there is none.
  static CanvasAnimator* Instance() { return _instance.Get(); }

  /// Flies `source`'s object to the target; `onComplete` runs on arrival.
  void MoveTo(engine::Component& source, std::function<void()> onComplete);
  /// The point `Distance` in front of the game camera, on the ray through the target's centre
  /// on screen. The UI draws straight onto the screen, so the target's rectangle already is in
  /// screen pixels.
  glm::vec3 GetWorldPosition() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::RectTransform> _target;
  engine::Handle<engine::Camera> _gameCamera;
  MovementAnimationParameters _parameters;
  std::vector<std::unique_ptr<CanvasMovementAnimation>> _animations;

  static inline engine::Handle<CanvasAnimator> _instance;
};

}  // namespace game
