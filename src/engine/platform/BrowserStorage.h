#pragma once

#include "engine/platform/KeyValueStoreMirror.h"

namespace engine {

/// The web page's local storage as the store's durable copy: synchronous, so a value is kept
/// the moment a write returns, even when the page is reloaded or closed right after. Keys are
/// the store's keys under "squad-escort/", values as EncodeStoreValue writes them. Where the
/// page has no local storage (node), nothing is loaded and writes are refused.
class BrowserStorage final : public KeyValueStoreMirror {
 public:
  std::vector<std::pair<std::string, StoreValue>> Load() override;
  bool Write(const std::vector<StoreWrite>& writes, bool clearFirst) override;
};

}  // namespace engine
