#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/core/config/ObjectConfigOf.h"

namespace engine {
class Template;
}

namespace game {

/// The merge levels of the squad's characters, level 0 first; level 0's character is the one
/// the squad is made of at the start of a level.
class MergeConfig final : public ObjectConfigOf<MergeConfig> {
 public:
  struct Level {
    /// The character of this level: a template whose root has a SquadJoiner with this
    /// entry's index as its LevelIndex.
    engine::Handle<const engine::Template> Prefab;
    /// How many members of this level make one of the next; unused on the last entry.
    int CountsForNextLevel = 1;
    static void DeclareFields(engine::FieldList<Level>& fields);
  };

  std::vector<Level> Levels;

  static void DeclareFields(engine::FieldList<MergeConfig>& fields);
};

}  // namespace game
