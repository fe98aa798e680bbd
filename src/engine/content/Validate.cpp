#include "engine/content/Validate.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/detail/ContentFile.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The problems of one file, empty when it is good.
std::vector<std::string> Check(const std::filesystem::path& file, const std::filesystem::path& root,
                               ResourceStore& store) {
  try {
    ContentFile content = OpenContentFile(file);
    if (content.kind == ContentKind::Scene) {
      ReadScene(content, store);
    } else {
      // Through the store, so that the assets it refers to are checked once.
      store.Load(std::filesystem::relative(file, root).replace_extension().generic_string());
    }
    return {};
  } catch (const ContentError& e) {
    std::vector<std::string> lines;
    for (const ContentProblem& problem : e.Problems()) lines.push_back(problem.Message());
    return lines;
  } catch (const std::exception& e) {
    return {fmt::format("{}: {}", file.string(), e.what())};
  }
}

std::string Counted(std::size_t count, const char* noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

}  // namespace

int ValidateAssets(const std::filesystem::path& root, std::ostream& out) {
  if (!std::filesystem::is_directory(root)) {
    fmt::print(out, "{}: no such folder\n", root.string());
    return 1;
  }
  ResourceStore store(root);
  auto files = ContentFiles(root);
  int badFiles = 0;
  std::size_t problems = 0;
  for (const auto& file : files) {
    auto lines = Check(file, root, store);
    for (const auto& line : lines) fmt::print(out, "{}\n", line);
    problems += lines.size();
    badFiles += lines.empty() ? 0 : 1;
  }
  if (badFiles == 0) {
    fmt::print(out, "{}: no problems\n", Counted(files.size(), "file") + " checked");
  } else {
    fmt::print(out, "{} checked: {} in {}\n", Counted(files.size(), "file"), Counted(problems, "problem"),
               Counted(static_cast<std::size_t>(badFiles), "file"));
  }
  return badFiles;
}

}  // namespace engine
