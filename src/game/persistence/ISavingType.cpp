/*
 * Converts records to and from JSON text and refuses text whose values a record's fields cannot
 * hold. On loading, ParseRecord comes first; then a copy with probes is converted and written
 * back, from which CheckNumbersFit learns the kind of each field. Only after that check is the
 * real text converted, and CheckNothingLost compares it with what the record writes back. The
 * order matters: the range check protects the conversion that follows it.
 */
#include "game/persistence/ISavingType.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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
  // With negatives ruled out, signedness no longer matters: a parsed 5 is unsigned, an int field
  // writes back a signed 5, and the two match.
  return a.is_number_unsigned() ? a.get<std::uint64_t>() == b.get<std::uint64_t>()
                                : a.get<std::int64_t>() == b.get<std::int64_t>();
}

// What in `parsed` a field written back as `written` could not hold; empty
// when nothing was lost.
std::string Loss(const Json& parsed, const Json& written) {
  // True for unsigned numbers too. In an int field 3.0 comes back as 3 and passes, while 3.5 is
  // refused; 300 in an unsigned 8-bit field comes back as 44 and is refused.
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

// Compares only what both sides have, so a field the text lacks, or one the record does not know,
// is no error. `path` grows on the way down, as in "Items[2].Count".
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

// A whole number that every field type the records use takes without loss
// except the ones narrower than 64 bits.
constexpr std::int64_t kProbe = std::int64_t{1} << 40;

// Whether the floating number `number` converts to the field that took the
// probe and wrote back `probed`.
bool Fits(double number, const Json& probed) {
  // Every floating field is held to the range of float, so 1e39 is refused.
  if (probed.is_number_float()) return std::fabs(number) <= std::numeric_limits<float>::max();
  if (!probed.is_number_integer()) return true;  // converted as something else, or refused
  // A 64-bit field writes the probe back unchanged; a 32-bit one keeps only its low 32 bits, which
  // are 0 for 2^40, so `wide` is false.
  const bool wide = probed.is_number_unsigned() ? probed.get<std::uint64_t>() == static_cast<std::uint64_t>(kProbe)
                                                : probed.get<std::int64_t>() == kProbe;
  // Conversion truncates toward zero, so anything above -1 is defined for an unsigned field. The
  // upper bounds are exclusive powers of two, which a double holds exactly; the largest 64-bit
  // integers would be rounded.
  if (probed.is_number_unsigned()) return number > -1.0 && number < (wide ? 0x1p64 : 0x1p32);
  return wide ? number >= -0x1p63 && number < 0x1p63 : number >= -0x1p31 && number < 0x1p31;
}

void CheckFits(std::string_view key, const Json& parsed, const Json& probed, const std::string& path) {
  if (parsed.is_object() && probed.is_object()) {
    for (const auto& [name, value] : probed.items()) {
      if (const auto it = parsed.find(name); it != parsed.end()) {
        CheckFits(key, *it, value, path.empty() ? name : fmt::format("{}.{}", path, name));
      }
    }
  } else if (parsed.is_array() && probed.is_array()) {
    for (std::size_t i = 0; i < std::min(parsed.size(), probed.size()); ++i) {
      CheckFits(key, parsed[i], probed[i], fmt::format("{}[{}]", path, i));
    }
  } else if (parsed.is_number_float() && !Fits(parsed.get<double>(), probed)) {
    throw SaveDataError(
        fmt::format("save key '{}': {} holds {}, outside the range of its type", key, FieldName(path), parsed.dump()));
  }
}

}  // namespace

nlohmann::json WithProbes(const nlohmann::json& parsed) {
  if (parsed.is_number_float()) return kProbe;
  if (!parsed.is_structured()) return parsed;
  Json copy = parsed;
  // Iterating an object visits its values, so names stay: {"a":1.5,"b":2} becomes
  // {"a":1099511627776,"b":2}.
  for (auto& element : copy) element = WithProbes(element);
  return copy;
}

void CheckNumbersFit(std::string_view key, const nlohmann::json& parsed, const nlohmann::json& probed) {
  CheckFits(key, parsed, probed, "");
}

std::string RecordText(const nlohmann::json& record) {
  // -1 puts the text on one line without spaces, and false leaves non-ASCII characters unescaped.
  // The library's default handler would throw on invalid UTF-8.
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json ParseRecord(std::string_view key, const std::string& text) {
  static constexpr int kMaxRecordNesting = 64;
  // The depth is checked during parsing, so the text is refused before its whole tree is built.
  return nlohmann::json::parse(text, [key](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxRecordNesting) {
      throw SaveDataError(
          fmt::format("save key '{}' nests arrays and objects deeper than {} levels", key, kMaxRecordNesting));
    }
    return true;
  });
}

void CheckNothingLost(std::string_view key, const nlohmann::json& parsed, const nlohmann::json& written) {
  Compare(key, parsed, written, "");
}

void ThrowRecordError(std::string_view key, std::string_view problem, const std::exception& cause) {
  // Nests the exception being handled, not `cause`, which only supplies the message; call this
  // from inside a catch block.
  std::throw_with_nested(SaveDataError(fmt::format("save key '{}' {}: {}", key, problem, cause.what())));
}

}  // namespace game::detail
