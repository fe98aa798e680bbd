/*
 * Writes the error line for an exception that ended a hook, with the object's class and
 * description when there is an object.
 */
#include "engine/core/Guarded.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"

namespace engine {
namespace {

std::string ClassName(const Object& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  // The demangler's buffer comes from malloc, so it is released with std::free, also when building
  // the string throws.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

void LogHookFailure(const Object* where, const char* hook, const std::exception* error) {
  // A null `error` stands for a thrown value that is not a std::exception.
  std::string what = error ? error->what() : "unknown exception";
  if (where) {
    spdlog::error("{} of {} '{}' failed: {}", hook, ClassName(*where), where->Describe(), what);
  } else {
    spdlog::error("{} failed: {}", hook, what);
  }
}

}  // namespace engine
