/*
 * Finds where a member belongs by adding its slot's offset to the squad's position, falling back
 * to a plain position when there is no slot to use.
 */
#include "game/squad/SquadPositions.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"

namespace game {

SE_CLASS(SquadPositions, engine::Component);

glm::vec3 SquadPositions::GetWorldPosition(const SquadJoiner& joiner) {
  const Squad* squad = joiner.AttachedSquad();
  if (!squad) return joiner.transform().Position();
  const glm::vec3 centre = squad->transform().Position();
  const game::SquadPositions* formation = squad->SquadPositions();
  const int index = joiner.IndexInSquad();
  if (!formation || index < 0) return centre;
  const std::vector<glm::vec3>& slots = formation->LocalPositions();
  // With 7 slots, index 6 takes the last one and index 7 gets the centre.
  return static_cast<std::size_t>(index) < slots.size() ? centre + slots[static_cast<std::size_t>(index)] : centre;
}

}  // namespace game
