/*
 * Resolves a record's quest asset by name and takes its readings through it. Progress and the
 * score values come from the quest's completion type, given StartData and the variable's present
 * record. Each reading goes through Scriptable() first, so a record without a quest reads 0 or has
 * no remaining time.
 */
#include "game/meta/quests/QuestData.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/content/ResourceStore.h"
#include "game/economy/AssetName.h"
#include "game/meta/quests/CountedLifeTime.h"
#include "game/meta/quests/Quest.h"
#include "game/meta/quests/QuestsConfig.h"

namespace game {

Quest* QuestData::Scriptable() const {
  // _lookedUp also remembers a failed load, so a bad name is tried and logged once; a handle that
  // empties later is not loaded again.
  if (_scriptable || _lookedUp || ScriptableName.empty()) return _scriptable.Get();
  _lookedUp = true;
  const std::string path = QuestsConfig::Instance().ScriptablesResourcesPath + "/" + ScriptableName;
  std::string why;
  _scriptable = dynamic_cast<Quest*>(engine::ResourceStore::Main().TryLoad(path, &why));
  if (!_scriptable) spdlog::warn("Quest '{}' cannot be used: {}", path, why.empty() ? "it is no Quest" : why);
  return _scriptable.Get();
}

void QuestData::SetScriptable(Quest& quest) {
  _scriptable = &quest;
  // Keeps Scriptable() from going to the store by name for a quest already at hand.
  _lookedUp = true;
  ScriptableName = AssetName(quest);
}

float QuestData::Progress() const {
  const Quest* quest = Scriptable();
  return quest ? quest->CompletionType->Progress(StartData, quest->AttachedVariable.GetData()) : 0.0f;
}

float QuestData::Value() const {
  const Quest* quest = Scriptable();
  return quest ? quest->CompletionType->Value(StartData, quest->AttachedVariable.GetData()) : 0.0f;
}

float QuestData::StartValue() const {
  const Quest* quest = Scriptable();
  return quest ? quest->CompletionType->StartValue(StartData, quest->AttachedVariable.GetData()) : 0.0f;
}

float QuestData::EndValue() const {
  const Quest* quest = Scriptable();
  return quest ? StartValue() + quest->CompletionType->TargetScore() : 0.0f;
}

std::optional<std::chrono::seconds> QuestData::TryGetRemainingTime() const {
  const Quest* quest = Scriptable();
  const auto* counted = quest ? dynamic_cast<const CountedLifeTime*>(quest->LifeTime.get()) : nullptr;
  if (!counted) return std::nullopt;
  // Whole seconds, rounded down: 1.9 s left gives 1.
  return std::chrono::seconds(counted->RemainingTicks(*this) / CountedLifeTime::kTicksPerSecond);
}

}  // namespace game
