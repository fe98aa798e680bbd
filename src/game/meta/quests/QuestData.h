#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "game/meta/tracking/VariableData.h"

namespace game {

class Quest;

/// One active quest, saved as a record under "Quests." + its index. Its lifetime's count
/// (StartTime, Time) lives here rather than on the quest asset.
struct QuestData {
  /// The quest asset's name inside QuestsConfig's resource folder.
  std::string ScriptableName;
  /// The attached variable's record when the quest was issued.
  VariableData StartData;
  /// Lifetime start and reading at the last tick, in 100 ns ticks.
  std::uint64_t StartTime = 0;
  std::uint64_t Time = 0;
  /// Part of a second an in-game lifetime has yet to count; not saved.
  float TimeCarry = 0;
  /// Tells this record from its copies (a view's) once it left the active list; not saved.
  std::uint64_t RunId = 0;

  /// The quest asset, loaded by name on first use; null when the name is empty or names no
  /// quest (the reason is logged once).
  Quest* Scriptable() const;
  void SetScriptable(Quest& quest);

  /// The completion type's readings on StartData and the variable's record now; 0 without a
  /// quest.
  float Progress() const;
  float Value() const;
  float StartValue() const;
  float EndValue() const;
  bool IsCompleted() const { return Progress() >= 1; }
  /// What is left of a counted lifetime; empty for a quest that never expires.
  std::optional<std::chrono::seconds> TryGetRemainingTime() const;

 private:
  mutable engine::Handle<Quest> _scriptable;
  mutable bool _lookedUp = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestData, ScriptableName, StartData, StartTime, Time)

}  // namespace game
