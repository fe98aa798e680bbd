#pragma once

#include <stdexcept>

namespace app {

/// The exit code of a run refused for what the user typed (an unknown option,
/// a value that cannot be used), as Unix programs have it.
inline constexpr int kUsageExitCode = 2;

/// A value on the command line that cannot be used; the message names the
/// option, the value and what is wrong with it, in one line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
