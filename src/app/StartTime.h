#pragma once

#include <chrono>

namespace app {

/// When the program started: taken as the executable's own statics are made,
/// after the shared libraries are loaded and before main runs.
std::chrono::steady_clock::time_point ProgramStart();

/// Milliseconds from ProgramStart to now.
double MillisecondsSinceStart();

}  // namespace app
