#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

/// Several objects a camera frames together: follow the group's object and
/// the camera tracks their weighted centre, backing off to fit their spread.
/// Members that are gone, inactive or of weight 0 are left out.
class CameraTargetGroup : public Component {
 public:
  struct Member {
    Handle<GameObject> object;
    float weight;
    float radius;
  };

  void Add(Transform& member, float weight = 1.0f, float radius = 1.0f);
  /// False when it was not a member.
  bool Remove(const Transform& member);
  void Clear();
  std::size_t Count() const { return _members.size(); }
  /// In the order added, gone ones included.
  std::span<const Member> Members() const { return _members; }

  /// The members' positions averaged by weight; the group's own position without members.
  glm::vec3 Centre() const;
  /// The radius around Centre() of a sphere holding every member's own sphere.
  float Radius() const;

 private:
  std::vector<Member> _members;
};

}  // namespace engine
