/*
 * Makes readable class names from run-time type information, falling back to the mangled name when
 * demangling fails.
 */
#include "engine/content/detail/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : type.name();
  // The demangler allocates with malloc; freeing null is harmless.
  std::free(name);
  return result;
}

std::string_view ShortTypeName(std::string_view fullName) {
  auto colons = fullName.rfind("::");
  return colons == std::string_view::npos ? fullName : fullName.substr(colons + 2);
}

}  // namespace engine
