/*
 * Converts a store value to text and back, the first character telling the type and the rest
 * holding the value. Encoding runs the UTF-8 check on a string to choose between its two text
 * forms. Decoding takes a number or hexadecimal body only when all of it parses, so damaged digits
 * give no value instead of a partial one.
 */
#include "engine/platform/KeyValueStoreMirror.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace engine {
namespace {

// Text a browser keeps byte for byte: UTF-8 without NUL (a JavaScript string of it ends at a NUL
// and replaces malformed bytes).
bool IsPlainText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gets 0.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (lead == 0 || length == 0 || i + length > text.size()) return false;
    // The mask drops the length bits: for 3 bytes, 0x7F >> 3 is 0x0F, so 0xE2 leaves 2.
    std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // The smallest code point each length may carry. The bytes C0 80 decode to 0, below 0x80, and
    // are refused as overlong.
    constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kShortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

std::string EncodeStoreValue(const StoreValue& value) {
  switch (value.index()) {
    case 0: return fmt::format("i{}", std::get<std::int32_t>(value));
    // Shortest text that reads back as the same float.
    case 1: return fmt::format("f{}", std::get<float>(value));
    default: break;
  }
  const std::string& text = std::get<std::string>(value);
  if (IsPlainText(text)) return "s" + text;
  // Any other bytes as hexadecimal digits.
  std::string hex = "x";
  for (const char c : text) {
    // The cast comes first because char may be signed, and a negative value would index before the
    // table.
    hex += kHexDigits[static_cast<unsigned char>(c) >> 4];
    hex += kHexDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return hex;
}

std::optional<StoreValue> DecodeStoreValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string_view body = text.substr(1);
  switch (text.front()) {
    case 'i': {
      std::int32_t value = 0;
      const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
      // from_chars stops quietly at the first non-digit, so only the end check refuses "i42x".
      if (body.empty() || error != std::errc() || end != body.data() + body.size()) return std::nullopt;
      return value;
    }
    case 'f': {
      // strtof rather than from_chars: libc++ 14 has no floating-point from_chars.
      const std::string copy(body);
      char* end = nullptr;
      const float value = std::strtof(copy.c_str(), &end);
      // strtof skips leading blanks, so the end check alone would let "f 1" through.
      if (copy.empty() || end != copy.c_str() + copy.size() || std::isspace(static_cast<unsigned char>(copy[0]))) {
        return std::nullopt;
      }
      return value;
    }
    case 's': return std::string(body);
    case 'x': {
      // Whole pairs also keep the i + 2 below inside the body.
      if (body.size() % 2 != 0) return std::nullopt;
      std::string bytes;
      for (std::size_t i = 0; i < body.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(body.data() + i, body.data() + i + 2, value, 16);
        if (error != std::errc() || end != body.data() + i + 2) return std::nullopt;
        bytes += static_cast<char>(value);
      }
      return bytes;
    }
    default: return std::nullopt;
  }
}

}  // namespace engine
