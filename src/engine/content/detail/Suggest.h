#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/detail/ValueType.h"

namespace engine {

/// Refuses each key of `object` that is not in `known`, each as a problem of its own.
void RefuseUnknownKeys(const Json& object, const std::vector<std::string_view>& known, ReadContext& context);

/// " (did you mean 'x'?)" for the candidate closest to a misspelt name, or
/// empty when none is close.
std::string DidYouMean(std::string_view given, const std::vector<std::string_view>& candidates);

}  // namespace engine
