#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The base of UI components that change how the UI tree reads its objects
/// (rectangles, graphics, groups, masks, controls): enabling or disabling one
/// has the next layout look its object's components up again. Subclasses
/// that override OnEnable or OnDisable call these first.
class UiBehaviour : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
