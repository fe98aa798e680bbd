/*
 * Turns an arrow to match the fraction. Awake records the arrow's starting rotation, so it must
 * run before the first value is shown.
 */
#include "game/ui/views/SemicircleWithArrowView.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace game {

SE_CLASS(SemicircleWithArrowView, DirectionalFloatView);

void SemicircleWithArrowView::DeclareFields(engine::FieldList<SemicircleWithArrowView>& fields) {
  fields.AddRequired("_arrow", &SemicircleWithArrowView::_arrow)
      .Add("_maximumAngle", &SemicircleWithArrowView::_maximumAngle);
}

void SemicircleWithArrowView::Awake() { _initialRotation = _arrow->transform().LocalRotation(); }

void SemicircleWithArrowView::InternalSetValue(float value) {
  // With a maximum of 90, 0.25 gives 45 degrees and 1 gives -90.
  const float turn = glm::mix(_maximumAngle, -_maximumAngle, value);
  // Built from the initial rotation, not the current one, so turns do not add up.
  _arrow->transform().SetLocalRotation(_initialRotation *
                                       glm::angleAxis(glm::radians(turn), glm::vec3(0, 0, 1)));
}

}  // namespace game
