#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// Why the program could not write a new file at `file` (say, a screenshot),
/// in a few words; empty when it can. Nothing is created.
std::optional<std::string> WhyFileCannotBeWritten(const std::filesystem::path& file);

/// Why `file` cannot serve as a save file, which the store reads, writes and
/// creates along with missing folders; empty when it can. Nothing is created.
std::optional<std::string> WhySaveCannotBeUsed(const std::filesystem::path& file);

}  // namespace app
