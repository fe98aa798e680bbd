#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Ray.h"
#include "game/squad/InputProviderBase.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// A vertical swipe as a value: each pressed frame, how far the finger moved up or down the
/// screen, measured as the height gained 5 units along the camera's rays through the last and
/// the new finger height (clamped to 1), times the sensitivity times 100, within
/// +-`_maxValue`. A release clears it.
class SwipeInputProvider final : public InputProviderBase<float> {
 public:
  static void DeclareFields(engine::FieldList<SwipeInputProvider>& fields);

 protected:
  void Update() override;
  void OnPonterDown() override;
  void UpdateValue() override;

 private:
  engine::Ray RayAtPointerHeight(float x) const;

  engine::Handle<engine::Camera> _camera;
  float _maxValue = 30;
  engine::Ray _startRay;
};

}  // namespace game
