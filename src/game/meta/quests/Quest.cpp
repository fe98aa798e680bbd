/*
 * Binds a quest's members to their content field names.
 */
#include "game/meta/quests/Quest.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(Quest, engine::Asset);

void Quest::DeclareFields(engine::FieldList<Quest>& fields) {
  // QuestData and QuestManager dereference the three required fields without a null check, so they
  // have to stay required.
  fields.Add("HeaderName", &Quest::HeaderName)
      .Add("Description", &Quest::Description)
      .AddRequired("CompletionType", &Quest::CompletionType)
      .Add("AttachedVariable", &Quest::AttachedVariable)
      .AddRequired("Reward", &Quest::Reward)
      .AddRequired("LifeTime", &Quest::LifeTime);
}

}  // namespace game
