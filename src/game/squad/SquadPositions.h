#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class SquadJoiner;

/// A squad's formation: one slot per member, the member at list index i standing on slot i.
/// Slots are offsets from the squad's position in world axes, so the formation keeps its
/// orientation whichever way the squad faces.
class SquadPositions : public engine::Component {
 public:
  virtual const std::vector<glm::vec3>& LocalPositions() const = 0;

  /// The member's slot in the world. A member beyond the last slot (or of a squad without a
  /// formation) stands at the squad's own position, so an overfull squad still gathers
  /// around its centre; a free character stays where it is.
  static glm::vec3 GetWorldPosition(const SquadJoiner& joiner);
  /// Where a member walks to: its slot.
  static glm::vec3 GetDestanationPoint(const SquadJoiner& joiner) { return GetWorldPosition(joiner); }
};

}  // namespace game
