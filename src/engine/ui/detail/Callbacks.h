#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Guarded.h"

namespace engine::ui_detail {

// Calls each callback with its own guard, so one failing callback leaves
// the others to run. Callbacks added meanwhile wait for the next call.
template <class... Args>
void InvokeAll(const Object* owner, const char* what, const std::vector<std::function<void(Args...)>>& callbacks,
               Args... args) {
  const std::size_t count = callbacks.size();
  for (std::size_t i = 0; i < count && i < callbacks.size(); ++i) {
    std::function<void(Args...)> callback = callbacks[i];
    Guarded(owner, what, [&] { callback(args...); });
  }
}

}  // namespace engine::ui_detail
