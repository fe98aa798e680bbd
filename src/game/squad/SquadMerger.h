#pragma once

namespace game {

class Squad;

/// Fuses the squad's members into higher merge levels (MergeConfig).
class SquadMerger {
 public:
  SquadMerger() = delete;

  /// One pass: members are grouped by level in order of each level's first appearance; each
  /// group below the top level with at least CountsForNextLevel members gives floor(size /
  /// count) new members of the next level (appended, so on the outer slots), and then its
  /// earliest count × that many members leave and are destroyed. Members made in the pass
  /// join no group, and the new ones arrive before the old leave, so the squad never empties.
  /// Every member then stands at the formation's centre, and Merged is raised.
  static void Merge(Squad& squad);
};

}  // namespace game
