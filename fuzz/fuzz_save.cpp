// The save facade's parsing of stored text: whatever a save file holds under a
// key, reading it raw or as a record gives a value or a SaveDataError, and a
// record that saved without error loads again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "game/persistence/ISavingType.h"
#include "game/persistence/StoreSavingType.h"

// Records of the shapes the game saves: lists of ints, floats, ints, text.
// Outside the unnamed namespace: each type's unused half of the JSON pair
// would warn there.
namespace records {

struct SkinsRecord {
  std::vector<int> OpenedIndexes;
  float NextItemProgress = 0;
  int SelectedIndex = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinsRecord, OpenedIndexes, NextItemProgress, SelectedIndex)

struct QuestRecord {
  std::string ScriptableName;
  std::string StartData;
  long long StartTime = 0;
  bool Done = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestRecord, ScriptableName, StartData, StartTime, Done)

}  // namespace records

namespace {

using records::QuestRecord;
using records::SkinsRecord;

engine::KeyValueStore& Store() {
  static engine::KeyValueStore store = engine::KeyValueStore::InMemory();
  return store;
}

template <class Record>
void LoadAs(const game::ISavingType& save, const char* key) {
  try {
    save.Load(key, Record{});
  } catch (const game::SaveDataError&) {
    // Refused, as text that is not the record should be.
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::OpenThrowAwayPlatformStore();
  return 0;
}

// The input is a name, a line break, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  const std::string name = input.substr(0, lineEnd);
  const std::string text = input.substr(std::min(lineEnd + 1, input.size()));
  game::StoreSavingType::ResetCachedCountForTests();
  game::StoreSavingType save(Store());

  // Text as another build or a damaged file may have left it.
  save.SaveRaw("raw", text);
  save.LoadRaw("raw");
  save.Save("record", text);
  LoadAs<SkinsRecord>(save, "record");
  LoadAs<QuestRecord>(save, "record");

  // Text from the game itself, inside a record.
  bool saved = false;
  try {
    save.Save("quest", QuestRecord{name, text, static_cast<long long>(size), size % 2 == 0});
    saved = true;
  } catch (const game::SaveDataError&) {
  }
  if (saved) {
    try {
      save.Load("quest", QuestRecord{});
    } catch (const game::SaveDataError&) {
      std::abort();  // saved without complaint, yet cannot be read back
    }
  }
  return 0;
}
