#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "game/squad/SquadPositions.h"

namespace game {

/// A formation of concentric rings, optionally with the squad's own position as slot 0. Each
/// ring starts straight ahead (+Z) at its radius and goes on counter-clockwise seen from
/// above (+X right), its slots evenly spread.
class RingSquadPositions final : public SquadPositions {
 public:
  struct Ring {
    /// Radius in world units.
    float Distance = 0;
    int RingCount = 0;
    static void DeclareFields(engine::FieldList<Ring>& fields);
  };

  static void DeclareFields(engine::FieldList<RingSquadPositions>& fields);

  const std::vector<glm::vec3>& LocalPositions() const override { return _localPositions; }

 protected:
  void Awake() override;

 private:
  std::vector<Ring> _rings;
  bool IsIncludeCenterPoint = false;

  std::vector<glm::vec3> _localPositions;
};

}  // namespace game
