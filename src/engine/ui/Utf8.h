#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of UTF-8 text; each malformed or truncated sequence,
/// overlong form or surrogate becomes U+FFFD, so bad text shows, not crashes.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
