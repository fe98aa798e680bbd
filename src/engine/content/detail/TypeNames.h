#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// The C++ name of a type with its namespaces ("game::GameConfig").
std::string FullTypeName(const std::type_info& type);
/// The name without namespaces ("GameConfig").
std::string_view ShortTypeName(std::string_view fullName);

}  // namespace engine
