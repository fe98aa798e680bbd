#pragma once

#include <string>
#include <vector>

// The engine log is spdlog's default logger; code logs with spdlog::info,
// spdlog::warn and spdlog::error directly. These set it up.
namespace engine::log {

// Console logging at info level, for the programs.
void Init();

// Warnings and errors to stderr, and every line kept so a test can assert on
// what was logged.
void InitForTests();

// Lines logged since the last call (only after InitForTests), oldest first.
std::vector<std::string> TakeCaptured();

}  // namespace engine::log
