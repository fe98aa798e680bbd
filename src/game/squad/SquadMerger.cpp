/*
 * Trades full batches of same-level members for members of the next level, then gathers everybody
 * at the centre. Creation and removal go through Squad and SquadJoiner, so their join and leave
 * notifications fire in the middle of the pass.
 */
#include "game/squad/SquadMerger.h"

#include <cstddef>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/squad/MergeConfig.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"
#include "game/squad/SquadPositions.h"

namespace game {
namespace {

struct Group {
  int level;
  std::vector<engine::Handle<SquadJoiner>> members;
};

// The groups hold copies of the handles, so Merge can append to and erase from Joiners while
// walking them.
std::vector<Group> GroupByLevel(const Squad& squad) {
  std::vector<Group> groups;
  for (const engine::Handle<SquadJoiner>& member : squad.Joiners()) {
    const int level = member->LevelIndex();
    Group* group = nullptr;
    for (Group& existing : groups) {
      if (existing.level == level) group = &existing;
    }
    // The pointer is used before the vector can grow again, so a reallocation cannot leave it
    // dangling.
    if (!group) group = &groups.emplace_back(Group{level, {}});
    group->members.push_back(member);
  }
  return groups;
}

}  // namespace

void SquadMerger::Merge(Squad& squad) {
  const MergeConfig& config = MergeConfig::Instance();
  const int levels = static_cast<int>(config.Levels.size());
  for (const Group& group : GroupByLevel(squad)) {
    // The top level never merges, nor does a level outside the table.
    if (group.level < 0 || group.level >= levels - 1) continue;
    const int count = config.Levels[static_cast<std::size_t>(group.level)].CountsForNextLevel;
    // A count below 1 would merge nothing into something; such a level stays as it is.
    const int size = static_cast<int>(group.members.size());
    if (count < 1 || size < count) continue;
    // Seven members with a count of 3 make 2 new ones; the first 6 leave and the seventh stays.
    const int made = size / count;
    const engine::Template& next = *config.Levels[static_cast<std::size_t>(group.level) + 1].Prefab;
    for (int i = 0; i < made; ++i) squad.ForceCreateAndAttach(next);
    for (int i = 0; i < made * count; ++i) {
      SquadJoiner* old = group.members[static_cast<std::size_t>(i)].Get();
      if (!old) continue;
      // Detaching first takes the member out through Remove, which raises Leaved; destroying it
      // while attached would drop it through Forget, without notice.
      old->Detach();
      old->DestroyByMerge();
    }
  }
  const SquadPositions* formation = squad.SquadPositions();
  const glm::vec3 centre = formation ? formation->transform().Position() : squad.transform().Position();
  // This overrides the slot positions set at creation; Character::FixedUpdate then sends members
  // back out to their slots.
  for (const engine::Handle<SquadJoiner>& member : squad.Joiners()) member->transform().SetPosition(centre);
  squad.Merged.Invoke();
}

}  // namespace game
