#pragma once

#include "engine/core/Guarded.h"
#include "engine/core/Listeners.h"

namespace engine::ui_detail {

// Calls each listener with its own guard, so one failing listener leaves the others to run.
template <class... Args>
void InvokeAll(const Object* owner, const char* what, Listeners<Args...>& listeners, Args... args) {
  listeners.ForEach([&](const auto& listener) { Guarded(owner, what, [&] { listener(args...); }); });
}

}  // namespace engine::ui_detail
