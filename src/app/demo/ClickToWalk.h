#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace app {

/// The demo's walker: a click (or tap) on the ground plans a navigation path
/// there, plays the click sound and walks the path corner by corner.
class ClickToWalk final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<ClickToWalk>& fields);

  int Clicks() const { return _clicks; }
  bool Walking() const { return _next < _corners.size(); }
  float Walked() const { return _walked; }

 protected:
  void Update() override;

 private:
  void PlanTo(glm::vec3 target);

  float _speed = 4;
  float _turnSpeed = 720;  // degrees per second

  std::vector<glm::vec3> _corners;
  std::size_t _next = 0;
  int _clicks = 0;
  float _walked = 0;
};

}  // namespace app
