#include "game/persistence/ISavingType.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(ISavingType);

}  // namespace game

namespace game::detail {
namespace {

using Json = nlohmann::json;

std::string FieldName(const std::string& path) { return path.empty() ? "the value" : fmt::format("field '{}'", path); }

// Whole numbers of the JSON library compare across signedness, wrongly for
// -1 against the largest unsigned.
bool SameWholeNumber(const Json& a, const Json& b) {
  if (a.is_number_unsigned() != b.is_number_unsigned()) {
    const Json& maybeNegative = a.is_number_unsigned() ? b : a;
    if (maybeNegative.get<std::int64_t>() < 0) return false;
  }
  return a.is_number_unsigned() ? a.get<std::uint64_t>() == b.get<std::uint64_t>()
                                : a.get<std::int64_t>() == b.get<std::int64_t>();
}

// What in `parsed` a field written back as `written` could not hold; empty
// when nothing was lost.
std::string Loss(const Json& parsed, const Json& written) {
  if (written.is_number_integer()) {
    if (parsed.is_boolean()) return fmt::format("holds the boolean {}, not a whole number", parsed.dump());
    if (parsed.is_number_float()) {
      const double number = parsed.get<double>();
      if (std::trunc(number) != number) return fmt::format("holds the fraction {}, not a whole number", parsed.dump());
      const double back = written.is_number_unsigned() ? static_cast<double>(written.get<std::uint64_t>())
                                                       : static_cast<double>(written.get<std::int64_t>());
      if (back != number) return fmt::format("holds {}, outside the range of its type", parsed.dump());
    }
    if (parsed.is_number_integer() && !SameWholeNumber(parsed, written)) {
      return fmt::format("holds {}, outside the range of its type", parsed.dump());
    }
  } else if (written.is_number_float() && parsed.is_boolean()) {
    return fmt::format("holds the boolean {}, not a number", parsed.dump());
  }
  return {};
}

void Compare(std::string_view key, const Json& parsed, const Json& written, const std::string& path) {
  if (written.is_object() && parsed.is_object()) {
    for (const auto& [name, value] : written.items()) {
      if (const auto it = parsed.find(name); it != parsed.end()) {
        Compare(key, *it, value, path.empty() ? name : fmt::format("{}.{}", path, name));
      }
    }
  } else if (written.is_array() && parsed.is_array()) {
    for (std::size_t i = 0; i < std::min(written.size(), parsed.size()); ++i) {
      Compare(key, parsed[i], written[i], fmt::format("{}[{}]", path, i));
    }
  } else if (const std::string loss = Loss(parsed, written); !loss.empty()) {
    throw SaveDataError(fmt::format("save key '{}': {} {}", key, FieldName(path), loss));
  }
}

}  // namespace

std::string RecordText(const nlohmann::json& record) {
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void CheckNothingLost(std::string_view key, const nlohmann::json& parsed, const nlohmann::json& written) {
  Compare(key, parsed, written, "");
}

void ThrowRecordError(std::string_view key, std::string_view problem, const std::exception& cause) {
  std::throw_with_nested(SaveDataError(fmt::format("save key '{}' {}: {}", key, problem, cause.what())));
}

}  // namespace game::detail
