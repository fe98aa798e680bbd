#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// "2030-01-02T08:30:00.250Z": ISO 8601 in UTC, to the millisecond.
std::string FormatUtcTimestamp(std::chrono::system_clock::time_point time);
/// Reads what FormatUtcTimestamp writes; empty for anything else.
std::optional<std::chrono::system_clock::time_point> ParseUtcTimestamp(std::string_view text);

}  // namespace engine
