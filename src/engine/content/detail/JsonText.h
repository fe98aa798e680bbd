#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/detail/ValueType.h"

namespace engine {

/// Content files above this size are refused before they are read: parsed
/// JSON takes many times its text in memory.
inline constexpr std::size_t kMaxContentFileBytes = 2 * 1024 * 1024;
/// Arrays and objects nest at most this deep. Reading content recurses once
/// per level, so this bounds the stack it takes.
inline constexpr std::size_t kMaxContentNesting = 128;

/// Refuses a file that cannot be read as one (missing, a folder, behind a
/// symbolic-link loop, a name too long) by a ContentError naming `shown`;
/// else its size in bytes.
std::uintmax_t CheckReadableFile(const std::filesystem::path& file, const std::string& shown);

/// The bytes of a content file; throws ContentError naming `shown` when it is
/// missing, a folder, unreadable or larger than kMaxContentFileBytes.
std::string ReadContentText(const std::filesystem::path& file, const std::string& shown);

/// Parses the text of a content file; throws ContentError naming `shown` and
/// the place for malformed JSON, a key given twice in one object, a number
/// out of range, a string holding a NUL or nesting deeper than
/// kMaxContentNesting.
Json ParseContentJson(std::string_view text, const std::string& shown);

}  // namespace engine
