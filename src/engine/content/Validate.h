#pragma once

#include <filesystem>
#include <iosfwd>

namespace engine {

/// Checks every .json file under `root` (assets, templates and scenes, each
/// read exactly as the game would), writes one line per problem and a summary
/// to `out`, and returns how many files have problems.
int ValidateAssets(const std::filesystem::path& root, std::ostream& out);

}  // namespace engine
