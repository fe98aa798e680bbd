#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace test {

// A store backend over an empty store file of its own, with the process-wide
// index length forgotten so that it is read from this store.
class FreshStore : public testing::Test {
 protected:
  FreshStore() { game::StoreSavingType::ResetCachedCountForTests(); }

  std::vector<std::string> AllKeys() const {
    std::vector<std::string> keys;
    for (const std::string& key : _saving.GetAllKeys()) keys.push_back(key);
    return keys;
  }

  TempDir _dir;
  engine::KeyValueStore _store{_dir / "save.db"};
  game::StoreSavingType _saving{_store};
};

}  // namespace test
