#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class ResourceStore;

/// A rule across files (that a scene's parts accept the data a configuration lists), run
/// once every file was checked, with the store that read them; returns what breaks it.
using ContentCheck = std::function<std::vector<ContentProblem>(ResourceStore& store)>;

/// Checks every .json file under `root` (assets, templates and scenes, each
/// read exactly as the game would), writes one line per problem and a summary
/// to `out`, and returns how many files have problems. `checks` run after the files, their
/// problems reported the same way.
int ValidateAssets(const std::filesystem::path& root, std::ostream& out, const std::vector<ContentCheck>& checks = {});

}  // namespace engine
