#pragma once

#include <exception>

namespace engine {

class Object;

/// Logs a failure that escaped a hook, naming the object and the hook.
void LogHookFailure(const Object* where, const char* hook, const std::exception* error);

/// Runs one hook so that its failure is logged and the frame goes on, as one
/// misbehaving component must not stop the game.
template <class F>
void Guarded(const Object* where, const char* hook, F&& run) {
  try {
    run();
  } catch (const std::exception& e) {
    LogHookFailure(where, hook, &e);
  } catch (...) {
    LogHookFailure(where, hook, nullptr);
  }
}

}  // namespace engine
