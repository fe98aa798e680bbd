#include "game/economy/Currency.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"
#include "game/economy/AssetName.h"
#include "game/economy/Money.h"
#include "game/persistence/SaveSystem.h"

namespace game {

SE_CLASS(Currency, engine::Asset);

void Currency::DeclareFields(engine::FieldList<Currency>& fields) { fields.Add("StartCount", &Currency::_startCount); }

std::string Currency::PrefsKey() const {
  return "Currency." + AssetName(*this);
}

int Currency::Count() const {
  // A hand-edited save may hold a debt; the purse still reads as empty, never negative.
  return std::max(0, SaveSystem::Load(PrefsKey(), _startCount));
}

void Currency::SetCount(int value) {
  const int old = Count();
  const int stored = std::max(0, value);
  SaveSystem::Save(PrefsKey(), stored);
  InvokeCountChangeEvent(stored - old);
}

void Currency::Add(std::int64_t amount) { SetCount(SaturatingAdd(Count(), amount)); }

}  // namespace game
